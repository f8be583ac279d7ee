#include "content/speed_meter.h"

#include "engine/storage/files.h"

namespace guide {
namespace {

constexpr Seconds kShortestWindow = 5;
constexpr float kSlowMegabytesPerSecond = 2;

}  // namespace

std::optional<bool> SpeedMeter::Judge(size_t bytes_received, float progress) {
  if (elapsed_ <= kShortestWindow) return std::nullopt;
  Log("Elapsed time::{}", elapsed_);
  const float total = progress > 0 ? std::trunc(bytes_received / progress / kMegabyte) : 0;
  const float megabytes = total * progress;
  const float gained = megabytes - std::exchange(previous_megabytes_, megabytes);
  return gained / std::exchange(elapsed_, 0) < kSlowMegabytesPerSecond;
}

}  // namespace guide
