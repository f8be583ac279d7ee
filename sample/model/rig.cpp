/*
 * Builds the nodes that a venue needs besides its visible model, from the house plan and the
 * camera settings. Map places and scene positions are tied together here: the reference points go
 * from latitude and longitude to the plan, the introduction goes the other way. The colliders are
 * plain meshes marked as not drawn, sized from the footprint and floors or from one fixed reach.
 */
#include "model/rig.h"

#include <fmt/format.h>

#include "common/geo.h"
#include "model/floor_group.h"
#include "model/shell.h"
#include "paint/architecture.h"

namespace sample {
namespace {

constexpr float kReach = 4000;
constexpr float kRoofHeight = 15;
constexpr LatLon kFirstReference{42.4507, -73.2512};
// Exact in a float, because the app anchors every position on this point at that precision.
constexpr LatLon kSecondReference{42.44921875, -73.2490234375};

// Position and coordinates come from the same `place`, so they cannot drift apart. The numbers are
// written as text, in digits that read back as the same value.
SceneNode ReferencePoint(const std::string& name, LatLon place) {
  return {.name = name,
          .position = Raised(ToPlan(place), 0),
          .extras = WithComponent("GPSReferencePoint", {{"Latitude", fmt::to_string(place.lat)},
                                                        {"Longitude", fmt::to_string(place.lon)}})};
}

// The highlighter's walking heights, one for each floor from 0 up: it has none for a basement.
Json Components(const Json& camera, const HousePlan& house) {
  // A copy, so the settings passed in stay as they were. Any list of heights already in them is
  // replaced.
  Json components = camera.at("components");
  Json& heights = components["ZoneHighlighter"]["floorYpositons"] = Json::array();
  // One above the highest floor: a lowest floor of -1 and three floors give 2, so heights are
  // written for floors 0 and 1.
  const int top = house.lowest_floor + static_cast<int>(house.floors.size());
  for (int floor = 0; floor < top; ++floor) heights.push_back(kGroundFloorLevel + kStorey * floor);
  return components;
}

SceneNode Camera(const Json& camera, const HousePlan& house) {
  const Json& view = camera.at("first_view");
  const Json& target = view.at("target");
  const Vec2 yaw = Heading(glm::radians(view.at("yaw").get<float>()));
  const Vec2 pitch = Heading(glm::radians(view.at("pitch").get<float>()));
  // A unit vector. Yaw 0 looks along +z and yaw 90 along +x; a positive pitch looks down.
  const Vec3 forward{yaw.y * pitch.x, -pitch.y, yaw.x * pitch.x};
  // Steps back from the target along the line of sight, so the target stays in the middle of the
  // view whatever the angles.
  return {.name = "Tarvelon_Camera",
          .position = Vec3(ParsePoint(target), target.at(2).get<float>()) -
                      forward * view.at("distance").get<float>(),
          .extras = {{"components", Components(camera, house)}},
          .lens = Lens{.forward = forward, .vertical_degrees = 31, .near = 10, .far = 1100}};
}

SceneNode Introduction(Vec2 at) {
  const LatLon place = ToLatLon(at);
  return {.name = "IntroductionPosition",
          .position = Raised(at, 0.5f),
          .extras = WithComponent(
              "IntroductionPosition",
              {{"LAT", place.lat}, {"LONG", place.lon}, {"USES_FLOOR", true}, {"FLOOR", 0}})};
}

SceneNode HitArea(const HousePlan& house) {
  Json extras = Collider("box", "POI_Button");
  extras["tag"] = "BuildingHitArea";
  // Counts all floors, a basement included, though the box starts at 0; the roof allowance comes
  // on top.
  const float top = kStorey * house.floors.size() + kRoofHeight;
  return {.name = "BuildingHitArea",
          .extras = WithComponent("FloorSelectorRevealer", Json::object(), extras),
          .primitives = {{BoxMesh(house.footprint.Grown(kShellMargin), 0, top)}}};
}

}  // namespace

std::vector<SceneNode> BuildRig(const HousePlan& house, const Json& camera) {
  Mesh upright;
  // An upright sheet in the plane x = 0, reaching 4000 from the origin each way and facing +x. The
  // ground sheet below has the same reach.
  upright.AddFace(
      {{0, -kReach, -kReach}, {0, -kReach, kReach}, {0, kReach, kReach}, {0, kReach, -kReach}},
      {1, 0, 0}, kWhite);
  return {{.name = "MasterClass", .extras = {{"tag", "MasterClass"}}},
          {.name = "CameraPivot"},
          Camera(camera, house),
          {.name = "LineMarker", .children = {{.name = "marker", .children = {{.name = "arrow"}}}}},
          Introduction(house.introduction),
          ReferencePoint("GPSReferencePoint1", kFirstReference),
          ReferencePoint("GPSReferencePoint2", kSecondReference),
          {.name = "Camera_Ground_Colider",
           .extras = Collider("mesh", "Ground"),
           .primitives = {{SheetMesh(Rect::Around({0, 0}, Vec2(kReach)), 0)}}},
          {.name = "FloorSelectorCollider",
           .extras = Collider("mesh", "Default"),
           .primitives = {{upright}}},
          HitArea(house)};
}

}  // namespace sample
