/*
 * Plays each clip through one shared AudioSource, so a new clip replaces the one before it, and
 * chooses the output again on every PlayClip by whether headphones are available at that moment.
 */
#include "device/audio_manager.h"

#include "device/native_audio.h"
#include "device/system_manager.h"

namespace guide {

void AudioManager::Awake() {
  Instance = this;
  Source = node().Get<AudioSource>();
  if (!Source) Source = node().Add<AudioSource>();
}

AudioSource& AudioManager::PlayClip(AudioClipPtr C, float Vol) {
  Source->time = 0;
  Source->clip = std::move(C);
  Source->volume = Vol;
  Source->Play();
  SetCorrectOutput();
  return *Source;
}

void AudioManager::SetCorrectOutput() {
  if (SystemManager::Instance->HeadphonesAvailable()) {
    AudioPluginManager::playAudioSpeaker();
  } else {
    AudioPluginManager::playAudioInternalSpeaker();
  }
}

}  // namespace guide
