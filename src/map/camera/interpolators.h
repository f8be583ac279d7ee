/*
 * Eases between two values by bending progress into a share from 0 to 1 for Lerp.
 */
#pragma once

#include <numbers>

#include "core/guide.h"

namespace guide {

// The camera's easing curves, for numbers and vectors.
struct Interpolators {
  template <class T>
  static T Exerp(T from, T to, float progress, double power) {
    // With power 10, progress 0.5 gives 1 - 1/32, about 0.97; progress 1 ends just short of `to`.
    return Lerp(from, to, Clamp01(static_cast<float>(1 - std::exp2(-progress * power))));
  }
  // Runs the other way: progress 0 gives `to`, and the value then falls towards `from`.
  static float InverseExerp(float from, float to, float progress, double power) {
    return Lerp(from, to, Clamp01(static_cast<float>(std::exp2(-progress * power))));
  }
  template <class T>
  static T Sinerp(T from, T to, float progress) {
    return Lerp(from, to, Clamp01(std::sin(progress * std::numbers::pi_v<float> / 2)));
  }
};

}  // namespace guide
