/*
 * Builds outlines as lists of points: ellipses from evenly spaced corners, and smooth curves by
 * cutting the corners of a rough path again and again.
 */
#include "common/geometry.h"

namespace sample {
namespace {

constexpr int kEllipseCorners = 56;
constexpr int kRoundingPasses = 3;

// Each pass doubles the number of points, open or closed, so three passes turn 4 points into 32.
// An open path must not be empty, as its ends are read.
Path CutCorners(Path points, bool closed) {
  for (int pass = 0; pass < kRoundingPasses; ++pass) {
    Path cut;
    if (!closed) cut.push_back(points.front());
    // The 1 is added on the left because size() is unsigned. An open path stops before the segment
    // that would join its end to its start.
    for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
      const Vec2 next = points[(i + 1) % points.size()];
      cut.push_back(glm::mix(points[i], next, 0.25f));
      cut.push_back(glm::mix(points[i], next, 0.75f));
    }
    if (!closed) cut.push_back(points.back());
    points = std::move(cut);
  }
  return points;
}

}  // namespace

Path Oblong(float left, float top, float right, float bottom) {
  return Rect{{left, top}, {right, bottom}}.Outline();
}

Path Ellipse(Vec2 centre, Vec2 radii, float turn) {
  const Vec2 along = Heading(turn);
  const Vec2 across{-along.y, along.x};
  Path points;
  for (int i = 0; i < kEllipseCorners; ++i) {
    // Scaled by the radii first and turned afterwards, so the radii lie along the turned axes.
    const Vec2 offset = Heading(2 * kPi * i / kEllipseCorners) * radii;
    points.push_back(centre + along * offset.x + across * offset.y);
  }
  return points;
}

Path Circle(Vec2 centre, float radius) { return Ellipse(centre, Vec2(radius)); }
Path Curve(Path points) { return CutCorners(std::move(points), false); }
Path Loop(Path points) { return CutCorners(std::move(points), true); }

Path Placed(Path shape, Vec2 at, Vec2 scale) {
  for (Vec2& point : shape) point = at + point * scale;
  return shape;
}

}  // namespace sample
