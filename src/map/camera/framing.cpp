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

// Whether every point shows inside `target`, which runs from -1 to 1 both ways.
bool ShowsInside(Vec3 from, const ViewShape& view, std::span<const Vec3> points, Vec2 lens,
                 Box2 target) {
  const Box2 box = Measure(from, view, points, lens).box;
  constexpr float kSlack = 1e-3f;
  return box.min.x >= target.min.x - kSlack && box.min.y >= target.min.y - kSlack &&
         box.max.x <= target.max.x + kSlack && box.max.y <= target.max.y + kSlack;
}

Vec2 Lens(const ViewShape& view) {
  const float half_height = std::tan(glm::radians(view.vertical_field_of_view) / 2);
  return {half_height * view.aspect, half_height};
}

Box2 Target(Box2 area) { return {area.min * 2.0f - 1.0f, area.max * 2.0f - 1.0f}; }

}  // namespace

Vec3 FramingPosition(Vec3 from, const ViewShape& view, std::span<const Vec3> points, Box2 area,
                     float lowest, float highest) {
  if (points.empty() || area.empty()) return from;
  const Vec2 lens = Lens(view);
  const Box2 target = Target(area);
  const Vec3 forward = view.rotation * kForward;

  const auto centre = [&](Vec3 at) {
    const Spread spread = Measure(at, view, points, lens);
    const Vec2 shift = (spread.box.center() - target.center()) * lens * spread.depth;
    return at + view.rotation * kRight * shift.x + view.rotation * kUp * shift.y;
  };
  Vec3 position = from;
  for (int round = 0; round < kRounds; ++round) {
    position = centre(position);
    const Spread spread = Measure(position, view, points, lens);
    const Vec2 fill = spread.box.size() / target.size();
    if (std::max(fill.x, fill.y) < kNoSpread) continue;
    // What lies twice as far looks half as big.
    const float depth = spread.depth * std::max(fill.x, fill.y);
    position = WithinHeights(position + forward * (spread.depth - depth), forward, lowest, highest);
  }
  // A move along the look shifts what is nearer more than what is further.
  return centre(position);
}

Vec3 FramingPosition(Vec3 from, const ViewShape& view, std::span<const Vec3> points,
                     std::span<const Vec3> around, Box2 area, float lowest, float highest) {
  std::vector<Vec3> all(points.begin(), points.end());
  all.insert(all.end(), around.begin(), around.end());
  const Vec3 both = FramingPosition(from, view, all, area, lowest, highest);
  if (points.empty() || ShowsInside(both, view, points, Lens(view), Target(area))) return both;
  return FramingPosition(from, view, points, area, lowest, highest);
}

}  // namespace guide
