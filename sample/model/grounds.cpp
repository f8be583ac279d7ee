/*
 * Lays out the grounds of the large house by hand: forecourt and fountain, parterres, water
 * garden, then trees and woods. The Lay functions add to one Landscape, which paints the ground
 * and holds the planting, and to one water mesh, which becomes a node of its own. Shadow casters
 * must all be added before Build, as the shadows are painted into the ground there.
 */
#include "model/grounds.h"

#include "model/furniture.h"
#include "model/landscape.h"
#include "model/pavilion.h"
#include "paint/architecture.h"

namespace sample {
namespace {

const Vec2 kFountain{152, 0};
const Vec2 kPond{-232, -58};
const Vec2 kPavilion{-228, 22};
const Color kShallows = Hex(0xA5D0D0);
const Color kDeeps = Hex(0x5E9FB4);
const Color kLavender = Hex(0x9A86C4);
const Color kRose = Hex(0xDB7F8C);
const Color kMarigold = Hex(0xEBC15C);

Path PondOutline(float scale) {
  return Placed(
      Loop({{-34, -20}, {-12, -44}, {20, -42}, {34, -14}, {26, 10}, {30, 36}, {0, 44}, {-30, 26}}),
      kPond, Vec2(scale));
}

// Makes a sheet with the centre as first point and the shore closed by repeating its start, so the
// shore must not be empty. Colouring the centre alone shades the water from deep to shallow. The
// index is taken beforehand because the mesh may already hold other water, and it relies on
// AddFlat appending vertices in path order.
void AddWater(Mesh& water, Vec2 centre, Path shore, float level) {
  const size_t first = water.vertices.size();
  shore.push_back(shore.front());
  shore.insert(shore.begin(), centre);
  water.AddFlat(shore, level, kShallows);
  water.vertices[first].color = kDeeps;
}

void LayForecourt(Landscape& land, Mesh& water) {
  land.AddGravel(Ellipse(kFountain - Vec2(6, 0), {42, 52}));
  land.AddWalk({kFountain, {620, 0}}, 20);
  land.AddLawn(Circle(kFountain, 21));
  // The profile climbs the outside at radius 12, crosses the rim and descends at 10.4, leaving a
  // hollow basin. The water's radius of 10.6 tucks its edge 0.2 into the stone.
  land.scenery().AddTurned(Raised(kFountain, 0), {{12, 0}, {12, 2}, {10.4f, 2}, {10.4f, 0}}, kStone,
                           28);
  land.scenery().AddTurned(Raised(kFountain, 0), {{2, 0}, {1, 4}, {4.6f, 6}, {4, 6}, {0, 5.4f}},
                           kStone, 16);
  land.scenery().Add(Statue(kCopper), Raised(kFountain, 5.4f));
  AddWater(water, kFountain, Circle(kFountain, 10.6f), 1.2f);
  for (const float side : {-1.0f, 1.0f}) {
    for (const float z : {37.0f, 51.0f}) land.AddYew({102, side * z}, 13);
    for (int i = 0; i < 5; ++i) {
      // Five yews a side follow an ellipse 6 units outside the gravel's, at angles from 0.45 to
      // 1.65 radians.
      land.AddYew(kFountain - Vec2(6, 0) + Heading(side * (0.45f + 0.3f * i)) * Vec2(48, 58), 10);
    }
    for (float x = 236; x < 420; x += 36) land.AddTree({x, side * 30}, 34);
    const Vec2 pier{204, side * 14};
    land.scenery().AddBox(Rect::Around(pier, Vec2(2.5f)), 0, 11, kBrick, kStone);
    land.scenery().AddBall(Raised(pier, 13), Vec3(2.2f), kStone, kStone);
    land.scenery().AddBox(Rect::Around({204, side * 62}, {2, 45}), 0, 5, Hex(0x557F50));
  }
}

void LayParterres(Landscape& land, const Rect& footprint) {
  land.AddGravel(Rect{footprint.min - Vec2(84, 14), footprint.max + Vec2(18, 14)}.Outline());
  for (const float side : {-1.0f, 1.0f}) {
    land.AddGravel(Rect::Around({0, side * 84}, {88, 16}).Outline());
    for (int i = 0; i < 4; ++i) {
      const float x = -63 + 42 * i;
      // The remainder is 0 for the first and last bed, so lavender stands at the ends and rose at
      // the two between.
      land.AddBed(Rect::Around({x, side * 83}, {16, 9}), i % 3 ? kRose : kLavender);
      land.AddYew({x, side * 83}, 9);
    }
    for (const float x : {-126.0f, -157.0f}) {
      land.AddBed(Rect::Around({x, side * 21}, {12, 12}), kLavender);
      land.AddBed(Rect::Around({x, side * 51}, {12, 12}), kMarigold);
    }
    for (const float z : {9.0f, 36.0f, 64.0f}) land.AddYew({-181, side * z}, 13);
  }
}

void LayWaterGarden(Landscape& land, Mesh& water) {
  Dice dice("water garden");
  Path circuit = PondOutline(1.32f);
  // A walk is stroked as an open line, so the first point is repeated to close the ring.
  circuit.push_back(circuit.front());
  land.AddWalk(circuit, 6);
  land.AddWalk(Curve({{-170, 0}, {-196, 0}, {-204, 20}, kPavilion}), 8);
  land.AddWalk(Curve({{-186, 0}, {-198, -2}, {-203, -9}}), 6);
  land.AddWalk(Curve({kPavilion, {-270, 40}, {-330, 10}, {-420, 30}, {-600, 10}}), 6);
  land.AddGravel(Circle(kPavilion, 23));
  land.AddGravel(PondOutline(1.05f));
  AddWater(water, kPond, PondOutline(1), 0.2f);
  for (const Vec2 raft : {Vec2(12, 22), Vec2(-14, -20), Vec2(16, -24)}) {
    for (int i = 0; i < 9; ++i) {
      const Vec2 at = kPond + raft + dice.InDisc(8);
      // Each leaf of a raft lies 0.03 above the one before, from 0.3 up to 0.54, so that
      // overlapping leaves do not flicker in one plane.
      water.AddTurned(Raised(at, 0.3f + 0.03f * i), {{dice.Between(1.2f, 2), 0}, {0, 0}},
                      Shade(Hex(0x7FAF6E), dice.Between(0.9f, 1.1f)), 9);
      if (i % 3 == 0) water.AddBall(Raised(at, 0.9f), Vec3(0.7f), kRose, kWhite, 5);
    }
  }
}

}  // namespace

SceneNode BuildGrounds(const Rect& footprint, const std::vector<Primitive>& shell) {
  Landscape land;
  Mesh water;
  LayForecourt(land, water);
  LayParterres(land, footprint);
  LayWaterGarden(land, water);
  // These trees go in ahead of the woods, which keep their distance only from trees already
  // planted.
  for (const Vec2 at :
       {Vec2(128, -82), Vec2(168, -76), Vec2(132, 88), Vec2(172, 92), Vec2(-135, -98),
        Vec2(-140, 96), Vec2(-190, 98), Vec2(-292, -20), Vec2(-272, 72), Vec2(-286, -104)}) {
    land.AddTree(at, 38);
  }
  const Rect formal{{-280, -122}, {640, 122}};
  // A wood may grow outside the formal gardens, within 400 of the origin, and off the strip from y
  // = -2 to 46. A tree at {-300, 30} is refused for the strip, as |30 - 22| = 8, while {-300, 60}
  // is allowed.
  const auto open = [&](Vec2 at) {
    const bool on_the_vista = std::abs(at.y - 22) < 24;
    return formal.DistanceTo(at) > 0 && !on_the_vista && glm::length(at) < 400;
  };
  land.AddWood({{-350, -190}, {230, 190}}, 170, open);
  land.AddWood({{-400, -330}, {330, 330}}, 70, open);

  const SceneNode pavilion = BuildPavilion(kPavilion);
  // The pavilion's mesh is in its own coordinates and needs its node's position to shade the right
  // spot. The path to the mesh depends on how BuildPavilion nests its nodes.
  land.AddShadowOf(pavilion.children[0].children[0].primitives[0].mesh, pavilion.position);
  for (const Primitive& part : shell) land.AddShadowOf(part.mesh);

  SceneNode grounds = land.Build();
  grounds.children.push_back(
      {.name = "Pond", .extras = {{"layer", "Water"}}, .primitives = {{water}}});
  grounds.children.push_back(pavilion);
  grounds.children.push_back(BuildTrigger(Raised(kPavilion + Vec2(20, 40), 18)));
  return grounds;
}

}  // namespace sample
