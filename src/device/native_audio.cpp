/*
 * Forwards audio calls to the platform's plugin classes, passing the current activity along.
 * Nothing is kept here between calls; a stream's state lives in its player object.
 */
#include "device/native_audio.h"

#include "device/plugin_classes.h"

namespace guide {
namespace {

Plugin NewRouter() { return Plugin::Class(kAudioRoutingPlugin).New(Plugin::CurrentActivity()); }

}  // namespace

void NativeAudio::MediaPlayer::SetPlaybackTime(int T) {
  Log("Set PlaybackTime::{}", T);
  MP.Call("SetPlaybackTime", T);
}

MediaPlayerPtr NativeAudio::NativeAudioPlugin::StreamAudio(const std::string& URL) {
  // The callers share the player, and the platform's side is released when the last of them lets
  // go.
  return std::make_shared<MediaPlayer>(
      Plugin::Class(kAudioPlugin).Call<Plugin>("StreamAudio", Plugin::CurrentActivity(), URL));
}

bool DetectHeadset::Detect() {
  return Plugin::Class(kAudioPlugin).Call<bool>("_DetectHeadset", Plugin::CurrentActivity());
}

void AudioPluginManager::playAudioInternalSpeaker() { NewRouter().Call("useInternalSpeaker"); }

void AudioPluginManager::playAudioSpeaker() { NewRouter().Call("useLoudSpeaker"); }

}  // namespace guide
