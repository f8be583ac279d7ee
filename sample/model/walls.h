#pragma once

#include "common/house_plan.h"
#include "model/scene_node.h"

namespace sample {

inline const Color kWallFace = Hex(0xFFFCF4);
inline const Color kWallTop = Hex(0x77706A);
constexpr float kWallHeight = 9;

// A straight piece of wall between corners and doorways.
struct Wall {
  Rect plan;
  bool exterior;
};

// The walls round every room of a floor, with its doorways left open.
std::vector<Wall> TraceWalls(const FloorPlan& floor, const Rect& footprint);
// One node for each wall, hung with pictures, that the app can cut away.
std::vector<SceneNode> BuildWalls(const std::vector<Wall>& walls, int floor_number);

}  // namespace sample
