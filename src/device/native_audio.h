#pragma once

#include "core/guide.h"
#include "engine/bridge/plugin.h"

// The audio plugins: spoken tracks, the headset and the choice of speaker.
namespace guide {
namespace NativeAudio {

// The platform's player for one URL. Times are in milliseconds.
class MediaPlayer {
 public:
  explicit MediaPlayer(Plugin player) : MP(std::move(player)) {}
  MediaPlayer(const MediaPlayer&) = delete;
  ~MediaPlayer() { Destroy(); }

  bool IsReadyToPlay() const { return MP.Call<bool>("IsReadyToPlay"); }
  // It will never be ready.
  bool HasFailed() const { return !MP || MP.Call<bool>("HasFailed"); }
  bool Started() const { return MP.Call<bool>("Started"); }
  bool IsPlaying() const { return MP.Call<bool>("IsPlaying"); }
  bool IsPaused() const { return MP.Call<bool>("IsPaused"); }
  bool HasCompleted() const { return MP.Call<bool>("HasCompleted"); }
  int GetDuration() const { return MP.Call<int>("GetDuration"); }
  int GetPlaybackTime() const { return MP.Call<int>("GetPlaybackTime"); }

  void Play() { MP.Call("Start"); }
  void Stop() { MP.Call("Stop"); }
  void Pause() { MP.Call("Pause"); }
  void UnPause() { MP.Call("UnPause"); }
  void SetPlaybackTime(int T);
  // Releases the platform's player; later calls do nothing.
  void Destroy() { std::exchange(MP, {}).Call("Destroy"); }

 private:
  Plugin MP;
};

// Makes players.
struct NativeAudioPlugin {
  // A "file://" or a web URL.
  static std::shared_ptr<MediaPlayer> StreamAudio(const std::string& URL);
};

}  // namespace NativeAudio

using MediaPlayerPtr = std::shared_ptr<NativeAudio::MediaPlayer>;

// Asks whether a headset is plugged in.
struct DetectHeadset {
  static bool Detect();
};

// Sends sound to the earpiece or to the loudspeaker.
struct AudioPluginManager {
  static void playAudioInternalSpeaker();
  static void playAudioSpeaker();
};

}  // namespace guide
