#pragma once

#include <string>
#include <vector>

#include "common/color.h"
#include "common/files.h"
#include "common/geometry.h"

namespace sample {

struct Room {
  std::string name;
  Rect bounds;
  Color tint;
  std::string flooring;
  std::string furniture;

  // Where a visitor stands for the room's n-th work. Furniture keeps clear of these places.
  Vec2 Stop(int index) const;
  static constexpr int kStops = 4;
};

struct Door {
  Vec2 centre;
  float width;
};

// Stairs, an escalator, a lift, or the well that one of them comes up through.
struct Fixture {
  std::string kind;
  Rect bounds;
};

struct FloorPlan {
  std::string title;
  std::vector<Room> rooms;
  std::vector<Door> doors;
  std::vector<Fixture> fixtures;
};

// A way from `floor` to the floor above.
struct FloorLink {
  std::string area;
  int floor;
  Vec2 from;
  Vec2 to;
};

// A building in scene units, from which both the model and the guide are made.
struct HousePlan {
  explicit HousePlan(const Json& plan);

  Rect footprint;
  Vec2 introduction;
  // The number of `floors[0]`: 0 for a building that starts at the ground, -1 with a basement.
  int lowest_floor = 0;
  std::vector<FloorPlan> floors;
  std::vector<FloorLink> links;
};

Vec2 ParsePoint(const Json& pair);
Rect ParseRect(const Json& corners);

}  // namespace sample
