/*
 * Reads a building's plan from JSON into plain structs, and works out where visitors stand in a
 * room. Most keys are required and throw when absent; furniture and lowest_floor have defaults.
 */
#include "common/house_plan.h"

#include <array>

namespace sample {
namespace {

const Vec2 kStopInset{10, 9};

FloorPlan ParseFloor(const Json& floor) {
  FloorPlan plan{.title = floor.at("title")};
  for (const Json& room : floor.at("rooms")) {
    plan.rooms.push_back({room.at("name"), ParseRect(room.at("bounds")),
                          ParseColor(room.at("tint")), room.at("flooring"),
                          room.value("furniture", "")});
  }
  // A door is one list of three numbers: ParsePoint takes the first two as its centre and the
  // third is its width.
  for (const Json& door : floor.at("doors")) plan.doors.push_back({ParsePoint(door), door.at(2)});
  for (const Json& fixture : floor.at("fixtures")) {
    plan.fixtures.push_back({fixture.at("kind"), ParseRect(fixture.at("bounds"))});
  }
  return plan;
}

}  // namespace

// Index 0 to 3; at() throws beyond that. In a room of 120 by 60, the reach from the centre is 60 -
// 10 = 50 and 30 - 9 = 21, so stop 0 is at (+50, -21). Stop 2 has its 0.8 halved for a long room
// and is at (+20, +21).
Vec2 Room::Stop(int index) const {
  static const std::array<Vec2, kStops> kZigzag{{{1, -1}, {-1, 1}, {0.8f, 1}, {-0.8f, -1}}};
  constexpr float kLongRoom = 100;
  Vec2 side = kZigzag.at(index);
  if (index >= 2 && bounds.size().x > kLongRoom) side.x /= 2;
  return bounds.centre() + side * (bounds.size() / 2.0f - kStopInset);
}

HousePlan::HousePlan(const Json& plan)
    : footprint(ParseRect(plan.at("footprint"))),
      introduction(ParsePoint(plan.at("introduction"))),
      lowest_floor(plan.value("lowest_floor", 0)) {
  for (const Json& floor : plan.at("floors")) floors.push_back(ParseFloor(floor));
  for (const Json& link : plan.at("links")) {
    links.push_back({link.at("area"), link.at("floor"), ParsePoint(link.at("from")),
                     ParsePoint(link.at("to"))});
  }
}

Vec2 ParsePoint(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

Rect ParseRect(const Json& corners) {
  return {ParsePoint(corners), {corners.at(2).get<float>(), corners.at(3).get<float>()}};
}

}  // namespace sample
