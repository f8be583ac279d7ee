#pragma once

#include "core/guide.h"

namespace guide {

// Judges a download's speed over windows of a few seconds.
class SpeedMeter {
 public:
  void Pass(Seconds time) { elapsed_ += time; }
  // Whether the window that has just ended was slow. None while a window is open.
  std::optional<bool> Judge(size_t bytes_received, float progress);

 private:
  Seconds elapsed_ = 0;
  float previous_megabytes_ = 0;
};

}  // namespace guide
