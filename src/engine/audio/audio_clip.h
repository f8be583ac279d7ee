#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

// A sound, as frames of a left and a right sample from -1 to 1.
class AudioClip {
 public:
  static AudioClipPtr FromMono(std::vector<float> samples, int rate);
  // MP3, Ogg, FLAC or WAV, decoded as it plays. None for anything else.
  static AudioClipPtr FromFileBytes(std::string bytes);
  // An hour of studio WAV, and days of MP3: a file from the web that is larger is refused at that
  // size, before it fills the memory.
  static constexpr int64_t kMostFileBytes = 1024 * 1024 * 1024;

  AudioClip(int rate, int64_t frame_count) : rate_(rate), frame_count_(frame_count) {}
  virtual ~AudioClip() = default;

  int rate() const { return rate_; }  // frames a second
  double duration() const { return static_cast<double>(frame_count_) / rate_; }
  // Silence past the end. Cheapest when read in order.
  virtual Vec2 FrameAt(int64_t index) = 0;

 private:
  int rate_;
  int64_t frame_count_;
};

}  // namespace engine
