#pragma once

#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

// Sound goes out as stereo frames at this rate.
inline constexpr int kOutputRate = 44100;

// A clip being played. It moves on only as its sound is taken, and stops at the clip's end.
struct Playback {
  // Adds the next frames to `output`.
  void MixInto(std::span<Vec2> output);

  AudioClipPtr clip;
  double time = 0;  // seconds into the clip
  float volume = 1;
  bool playing = false;
};

}  // namespace engine
