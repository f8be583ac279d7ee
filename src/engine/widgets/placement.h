#pragma once

#include "engine/scene/math.h"

namespace engine {

// Where an object's own plane lies on the screen. Depth plays no part.
struct Placement {
  glm::mat2 axes{1};
  Vec2 origin{0};

  static Placement Of(const Mat4& matrix) { return {glm::mat2(matrix), Vec2(matrix[3])}; }

  Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
  // Not a number when the object is scaled to nothing.
  Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
  // Pixels to the unit.
  Vec2 scale() const { return {glm::length(axes[0]), glm::length(axes[1])}; }
  bool upright() const { return axes[0].y == 0 && axes[0].x > 0 && axes[1].y > 0; }

  // The upright screen box around a local one.
  Box2 Around(const Box2& local) const {
    const Vec2 middle = ToScreen(local.center());
    const Vec2 reach = glm::mat2(glm::abs(axes[0]), glm::abs(axes[1])) * (local.size() * 0.5f);
    return {middle - reach, middle + reach};
  }
};

}  // namespace engine
