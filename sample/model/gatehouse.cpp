/*
 * Builds the gatehouse in two halves, a shell of walls, roof and lantern, and the grounds about
 * it. The grounds take the finished shell as an argument because its parts cast shadows on the
 * painted lawn, so the shell has to be built first.
 */
#include "model/gatehouse.h"

#include "model/landscape.h"
#include "model/pavilion.h"
#include "model/shell.h"
#include "paint/architecture.h"

namespace sample {

SceneNode BuildGatehouseShell(const Rect& footprint) {
  constexpr float kTop = kStorey + 16;
  const Rect walls = footprint.Grown(kShellMargin);
  // The slates end 22 inside the walls and the lantern's glass 10.45 further in, so the walls must
  // measure more than 2 * 32.45 = 64.9 each way.
  const Rect flat = walls.Grown(-22);
  Mesh roof, lantern;
  roof.AddBox(walls.Grown(1.5f), kStorey - 1, kStorey + 1, kStone);
  AddSlopes(roof, walls, kStorey + 1, flat, kTop, kSlate);
  roof.AddBox(flat.Grown(0.8f), kTop - 1, kTop + 1, kStone);
  for (const float side : {0.14f, 0.86f}) {
    roof.AddBox(Rect::Around(walls.At({0.5f, side}), {4, 2}), kStorey, kTop + 5, kBrick, kStone);
  }
  roof.AddBox(Rect::Around({walls.max.x + 1, 0}, {2, 7}), 0, kStorey - 2, kStone);
  // The panel's face lies at 3.2 beyond the wall and the stone's at 3, so it stands 0.2 proud and
  // stays visible.
  roof.AddBox(Rect::Around({walls.max.x + 3, 0}, {0.2f, 4.5f}), 0, 16, Hex(0x1F6F6B));
  AddSlopes(lantern, flat, kTop + 1, flat.Grown(-10.45f), kTop + 7, Hex(0x9CC3D2));
  return {
      .name = "Gatehouse Shell",
      .extras = WithComponent("Removable", {{"MaxHeight", 25}}),
      .children = {{.name = "Outer Walls", .primitives = {BuildFacades(walls, 1)}},
                   {.name = "Slates", .primitives = {{roof}}},
                   {.name = "Lantern", .extras = {{"tag", "Window"}}, .primitives = {{lantern}}}}};
}

SceneNode BuildGatehouseGrounds(const Rect& footprint, const SceneNode& shell) {
  Landscape land;
  land.AddGravel(footprint.Grown(14).Outline());
  land.AddWalk({{-700, 0}, {620, 0}}, 18);
  for (const float side : {-1.0f, 1.0f}) {
    land.AddBed(Rect::Around({66, side * 32}, {14, 16}), Hex(0xDB7F8C));
  }
  land.AddWood({{-280, -200}, {200, 200}}, 60,
               [](Vec2 at) { return glm::length(at) > 120 && std::abs(at.y) > 30; });
  // Only the first primitive of each part casts, and each part must have one. This has to come
  // before Build, which bakes the shadows into the ground.
  for (const SceneNode& part : shell.children) land.AddShadowOf(part.primitives[0].mesh);
  SceneNode grounds = land.Build();
  grounds.children.push_back(BuildTrigger({50, 30, 62}));
  return grounds;
}

}  // namespace sample
