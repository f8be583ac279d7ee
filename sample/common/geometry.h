#pragma once

#include <glm/glm.hpp>
#include <numbers>
#include <vector>

namespace sample {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Path = std::vector<Vec2>;

constexpr float kPi = std::numbers::pi_v<float>;

// An upright rectangle. On a plan, its second coordinate is the scene's z.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 half) { return {centre - half, centre + half}; }
  Vec2 centre() const { return (min + max) / 2.0f; }
  Vec2 size() const { return max - min; }
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  float DistanceTo(Vec2 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
  Path Outline() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
};

inline Vec3 Raised(Vec2 plan, float height) { return {plan.x, height, plan.y}; }
inline Vec2 OnPlan(Vec3 point) { return {point.x, point.z}; }
inline Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

Path Oblong(float left, float top, float right, float bottom);
Path Ellipse(Vec2 centre, Vec2 radii, float turn = 0);
Path Circle(Vec2 centre, float radius);
// Rounds the corners off: an open curve keeps its two ends.
Path Curve(Path points);
Path Loop(Path points);
// Scales a shape about the origin, then moves it.
Path Placed(Path shape, Vec2 at, Vec2 scale);

}  // namespace sample
