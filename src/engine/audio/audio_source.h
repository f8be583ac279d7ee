#pragma once

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace engine {

// Plays the app's own short sounds.
class AudioSource : public Component, public Playback {
 public:
  // Adds the sound of every active source to `output`. The host calls it as time passes.
  static void MixAll(std::span<Vec2> output);

  void Play() { playing = clip != nullptr; }
  void Pause() { playing = false; }
  void UnPause() { playing = clip && time < clip->duration(); }

 protected:
  void Awake() override;
};

}  // namespace engine
