/*
 * Resamples a clip to the output rate by stepping through it in fractional frames and blending
 * neighbours: a clip at 22050 moves 0.5 frames per output frame.
 */
#include "engine/audio/playback.h"

namespace engine {

void Playback::MixInto(std::span<Vec2> output) {
  if (!playing || !clip) return;
  const double step = static_cast<double>(clip->rate()) / kOutputRate;
  double position = time * clip->rate();
  for (Vec2& frame : output) {
    const auto index = static_cast<int64_t>(position);
    const Vec2 before = clip->FrameAt(index);
    frame += Lerp(before, clip->FrameAt(index + 1), position - index) * volume;
    position += step;
  }
  // The loop may run past the end, where the clip is silent, so time is cut back here.
  time = std::min(position / clip->rate(), clip->duration());
  playing = time < clip->duration();
}

}  // namespace engine
