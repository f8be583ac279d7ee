/*
 * Tweens start from the present value, and opacity and colour have separate channels, so they can
 * run side by side.
 */
#include "engine/widgets/graphic.h"

namespace engine {

void Graphic::CrossFadeAlpha(float target, Seconds duration) {
  // The tween still follows at a duration of 0, to end an earlier fade.
  if (duration <= 0) fade_alpha = target;
  TweenValue(*this, fade_alpha, target, duration, [this](float now) { fade_alpha = now; })
      .SetEase(Ease::kLinear)
      .Replacing("alpha");
}

Tween Graphic::FadeColor(Color target, Seconds duration) {
  return TweenValue(*this, color, target, duration, [this](Color now) { color = now; })
      .Replacing("color");
}

}  // namespace engine
