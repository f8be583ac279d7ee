#include "map/camera/framing.h"

namespace guide {
namespace {

// Each round moves nearer the answer; the projection is not linear in the distance.
constexpr int kRounds = 12;
constexpr float kNoSpread = 1e-4f;
constexpr float kNearest = 1;

struct Spread {
  Box2 box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  float depth = 0;  // of the points' middle
};

// The points on a screen running from -1 to 1 both ways.
Spread Measure(Vec3 from, const ViewShape& view, std::span<const Vec3> points, Vec2 lens) {
  Spread spread;
  Vec3 middle{0};
  for (const Vec3& point : points) {
    const Vec3 offset = point - from;
    const float depth = std::max(glm::dot(offset, view.rotation * kForward), kNearest);
    const Vec2 place{glm::dot(offset, view.rotation * kRight) / (depth * lens.x),
                     glm::dot(offset, view.rotation * kUp) / (depth * lens.y)};
    spread.box.min = glm::min(spread.box.min, place);
    spread.box.max = glm::max(spread.box.max, place);
    middle += point / static_cast<float>(points.size());
  }
  spread.depth = std::max(glm::dot(middle - from, view.rotation * kForward), kNearest);
  return spread;
}

// Slides the camera along its look until its height is within the limits.
Vec3 WithinHeights(Vec3 position, Vec3 forward, float lowest, float highest) {
  const float height = std::clamp(position.y, lowest, highest);
  if (height == position.y || std::abs(forward.y) < kNoSpread) return position;
  return position + forward * ((height - position.y) / forward.y);
}

}  // namespace

Vec3 FramingPosition(Vec3 from, const ViewShape& view, std::span<const Vec3> points, Box2 area,
                     float lowest, float highest) {
  if (points.empty() || area.empty()) return from;
  const float half_height = std::tan(glm::radians(view.vertical_field_of_view) / 2);
  const Vec2 lens{half_height * view.aspect, half_height};
  const Box2 target{area.min * 2.0f - 1.0f, area.max * 2.0f - 1.0f};
  const Vec3 forward = view.rotation * kForward;

  Vec3 position = from;
  for (int round = 0; round < kRounds; ++round) {
    Spread spread = Measure(position, view, points, lens);
    const Vec2 shift = (spread.box.center() - target.center()) * lens * spread.depth;
    position += view.rotation * kRight * shift.x + view.rotation * kUp * shift.y;

    spread = Measure(position, view, points, lens);
    const Vec2 fill = spread.box.size() / target.size();
    if (std::max(fill.x, fill.y) < kNoSpread) continue;
    // What lies twice as far looks half as big.
    const float depth = spread.depth * std::max(fill.x, fill.y);
    position = WithinHeights(position + forward * (spread.depth - depth), forward, lowest, highest);
  }
  return position;
}

}  // namespace guide
