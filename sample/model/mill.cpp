/*
 * Makes the mill's walls and roof, then the grounds round it, where the finished shell is used
 * again to throw its shadow.
 */
#include "model/mill.h"

#include "model/landscape.h"
#include "model/shell.h"
#include "paint/architecture.h"

namespace sample {
namespace {

constexpr int kStoreysAboveGround = 3;
constexpr float kRidgeRise = 14;

}  // namespace

std::vector<Primitive> BuildMillShell(const Rect& footprint) {
  const Rect walls = footprint.Grown(kShellMargin);
  const float eaves = kStoreysAboveGround * kStorey;
  // A ridge along the long side.
  const Vec2 half = walls.size() / 2.0f;
  // The ridge is a strip 1.2 wide that stops 1 short of the walls at either end, so the end slopes
  // are steep. AddSlopes pairs its corners with those of the eaves.
  const Rect ridge = half.x < half.y ? Rect::Around(walls.centre(), {0.6f, half.y - 1})
                                     : Rect::Around(walls.centre(), {half.x - 1, 0.6f});
  Mesh roof;
  roof.AddBox(walls.Grown(1.5f), eaves - 1, eaves + 1, kStone);
  AddSlopes(roof, walls.Grown(1.5f), eaves + 1, ridge, eaves + 1 + kRidgeRise, kSlate);
  return {BuildFacades(walls, kStoreysAboveGround), {roof}};
}

SceneNode BuildMillGrounds(const Rect& footprint, const std::vector<Primitive>& shell) {
  Landscape land;
  land.AddGravel(footprint.Grown(12).Outline());
  land.AddWalk({{-700, 0}, {footprint.min.x, 0}}, 16);
  // Keeps trees 70 clear of the footprint and out of a lane 20 to either side of y = 0, where the
  // walk, 16 wide, comes in.
  land.AddWood({{-320, -260}, {320, 260}}, 70, [&footprint](Vec2 at) {
    return footprint.Grown(70).DistanceTo(at) > 0 && std::abs(at.y) > 20;
  });
  for (const Primitive& part : shell) land.AddShadowOf(part.mesh);
  return land.Build();
}

}  // namespace sample
