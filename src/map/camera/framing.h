#pragma once

#include <span>

#include "core/guide.h"

namespace guide {

// What a camera looks through: its turn and its lens.
struct ViewShape {
  Quat rotation;
  float vertical_field_of_view = 60;  // degrees
  float aspect = 1;                   // width over height
};

// Where a camera that keeps its turn stands so that every point shows inside `area` (fractions of
// the screen from its lower left), centred there and filling it as far as the heights allow.
// Without any spread between the points, the camera keeps its distance and only centres them.
Vec3 FramingPosition(Vec3 from, const ViewShape& view, std::span<const Vec3> points, Box2 area,
                     float lowest, float highest);
// As above for `points` with `around` them, as long as the heights let both show inside `area`;
// where they do not, `points` alone.
Vec3 FramingPosition(Vec3 from, const ViewShape& view, std::span<const Vec3> points,
                     std::span<const Vec3> around, Box2 area, float lowest, float highest);

}  // namespace guide
