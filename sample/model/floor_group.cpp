/*
 * Assembles the scene node for one floor of the house: the painted slab, colliders, shadow,
 * furnishings, walls and link ends. BuildFloorGroup first places fixtures and furniture in one
 * Furnishings, since its mesh is both drawn and used to cast shadows and its obstacles serve both
 * the stop check and the navigation blocks. Several nodes refer to each other by name, so those
 * names have to agree.
 */
#include "model/floor_group.h"

#include <fmt/format.h>

#include "model/flooring.h"
#include "model/furniture.h"
#include "model/shadows.h"
#include "model/walls.h"
#include "paint/architecture.h"

namespace sample {
namespace {

constexpr float kSlabMargin = 1.6f;
constexpr float kSlabThickness = 2.5f;
constexpr float kKerbHeight = 1.2f;
constexpr float kObstacleHeight = 3;
constexpr float kStopClearance = 6;
constexpr int kPlanPixels = 1536;

// The order of painting matters: the stone wash lies under the rooms' flooring, and the shadows
// are baked over both. The picture is then laid on a flat sheet at height 0.
SceneNode BuildSlab(const FloorPlan& floor, const Rect& slab, const Mesh& casters, int number) {
  Canvas plan(slab, kPlanPixels);
  plan.Wash(kStone);
  for (const Room& room : floor.rooms) PaintFlooring(plan, room);
  BakeShadows(plan, casters, {.softness = 1, .strength = 0.27f});
  Mesh edge;
  // The edge's top is just below the painted sheet, so the two surfaces don't lie in the same
  // plane and flicker.
  edge.AddBox(slab, -kSlabThickness, -0.1f, Hex(0xD8CFBE));
  return {.name = fmt::format("Floor_{}", number),
          .primitives = {{SheetMesh(slab, 0), Share({.name = floor.title, .image = plan.Jpeg(88)})},
                         {edge}}};
}

// Clear at first: the app fades it in under an isolated floor.
SceneNode BuildShadow(const Rect& slab) {
  // The sheet reaches 24 units beyond the filled shape, 26 against 2, which leaves the softened
  // edge room to fade out before the border.
  Canvas blot(slab.Grown(26), 256);
  blot.Soften(10, 0.8f, [&](Canvas& sheet) { sheet.Fill(slab.Grown(2).Outline(), kBlack); });
  const Material material{.name = "Floor shadow",
                          .image = blot.Png(),
                          .alpha_mode = "BLEND",
                          .alpha = 0,
                          .unlit = true};
  // Twice the slab's thickness down is -5, which is 2.5 below the underside of the slab.
  return {.name = "FloorShadow",
          .position = {-3, -2 * kSlabThickness, -3},
          .primitives = {{SheetMesh(blot.frame(), 0), Share(material)}}};
}

SceneNode BuildContents(const Furnishings& furnishings, const std::vector<Wall>& walls,
                        int number) {
  Mesh contents = furnishings.mesh;
  // A low kerb along each wall, slightly wider than the wall itself. It belongs to the contents
  // and not to the wall nodes, so it doesn't depend on them.
  for (const Wall& wall : walls) contents.AddBox(wall.plan.Grown(0.15f), 0, kKerbHeight, kWallTop);
  Mesh blocks;
  // Plain blocks that are marked as obstacles for navigation and not shown. They use the recorded
  // bounds, not the detailed mesh.
  for (const Rect& obstacle : furnishings.obstacles)
    blocks.Add(BoxMesh(obstacle, 0, kObstacleHeight));
  return {.name = fmt::format("Contents {}", number),
          .extras = WithComponent("FloorContentsNode"),
          .primitives = {{contents}},
          .children = {{.name = fmt::format("Obstacles {}", number),
                        .extras = {{"visible", false}, {"navigation", "obstacle"}},
                        .primitives = {{blocks}}}}};
}

// Puts the two ends of a link in different floor groups. For area "Hall" on floor 1, group 1 gets
// "Hall to 2", whose NavLink names its end as "Hall from 1", and group 2 gets an empty node of
// that name. Both names come from the same string, so they can't drift apart.
void AddLinkEnds(SceneNode& group, const HousePlan& house, int number) {
  for (const FloorLink& link : house.links) {
    const std::string head = fmt::format("{} from {}", link.area, link.floor);
    if (link.floor == number) {
      group.children.push_back(
          {.name = fmt::format("{} to {}", link.area, number + 1),
           .position = Raised(link.from, 0),
           .extras = WithComponent("NavLink", {{"area", link.area}, {"end", head}})});
    } else if (link.floor + 1 == number) {
      group.children.push_back({.name = head, .position = Raised(link.to, 0)});
    }
  }
}

// Routes end at a gallery's stops, so a plan that crowds one is refused.
void CheckStopsAreClear(const Room& room, const std::vector<Rect>& obstacles) {
  // Rooms without furniture, cafes and counters are not checked.
  if (room.furniture.empty() || room.furniture == "cafe" || room.furniture == "counter") return;
  for (int stop = 0; stop < Room::kStops; ++stop) {
    for (const Rect& obstacle : obstacles) {
      // The distance runs from the stop to the nearest edge of the obstacle and is 0 inside it, so
      // a stop within a piece of furniture is refused too.
      if (obstacle.DistanceTo(room.Stop(stop)) >= kStopClearance) continue;
      throw std::runtime_error(fmt::format("{}: furniture crowds stop {}", room.name, stop));
    }
  }
}

}  // namespace

SceneNode BuildFloorGroup(const HousePlan& house, int number, const Json& tuning,
                          float look_at_height) {
  // Floors are numbered from lowest_floor but stored from 0: with a basement at -1, number -1 is
  // index 0 and the ground floor is index 1. A number outside the house makes at() throw.
  const FloorPlan& floor = house.floors.at(number - house.lowest_floor);
  const Rect slab = house.footprint.Grown(kSlabMargin);
  const std::vector<Wall> walls = TraceWalls(floor, house.footprint);

  Furnishings furnishings;
  // Fixtures go in before the rooms so that their bounds count in the stop checks. The obstacles
  // add up, so a room is checked against the fixtures, its own furniture and that of the rooms
  // before it.
  for (const Fixture& fixture : floor.fixtures) AddFixture(furnishings, fixture);
  for (const Room& room : floor.rooms) {
    FurnishRoom(furnishings, room);
    CheckStopsAreClear(room, furnishings.obstacles);
  }
  // Half-height, so that the shadows still look right where a wall is cut away.
  Mesh casters = furnishings.mesh;
  // Added to a copy, so these blocks cast shadows but are not drawn with the furnishings.
  for (const Wall& wall : walls) casters.Add(BoxMesh(wall.plan.Grown(0.9f), 0, kWallHeight / 2));

  // The component's fields refer to the collider and the look-at point by name, so the same
  // strings name the child nodes below.
  const std::string collider = fmt::format("Walkable {}", number);
  const std::string look_at = fmt::format("Look At {}", number);
  Json fields{{"Position", number},
              {"PositionInStackRelativeToGround", number},
              {"FloorCollider", collider},
              {"FloorLookAt", look_at}};
  // Comes after the defaults, so a key in the tuning replaces the value set here.
  fields.update(tuning);
  Json walkable = Collider("mesh", "Floor_Collider");
  walkable["navigation"] = "walkable";

  // The children's positions are relative to the group, which is raised by one storey per floor
  // number; a negative number puts it below ground level. The walkable sheet covers the bare
  // footprint, so it ends 1.6 units inside the slab's edge.
  SceneNode group{
      .name = floor.title,
      .position = {0, kGroundFloorLevel + kStorey * number, 0},
      .extras = WithComponent("FloorGroup", fields),
      .children = {
          BuildSlab(floor, slab, casters, number),
          {.name = collider, .extras = walkable, .primitives = {{SheetMesh(house.footprint, 0)}}},
          {.name = "FloorVolume",
           .extras = Collider("box", "Floor_Volume"),
           .primitives = {{BoxMesh(slab, -kSlabThickness, kWallHeight)}}},
          BuildShadow(slab),
          {.name = look_at, .position = {0, look_at_height, 0}},
          BuildContents(furnishings, walls, number)}};
  for (SceneNode& wall : BuildWalls(walls, number)) group.children.push_back(std::move(wall));
  AddLinkEnds(group, house, number);
  return group;
}

}  // namespace sample
