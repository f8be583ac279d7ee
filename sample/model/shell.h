#pragma once

#include "model/scene_node.h"

namespace sample {

// How far a building's outer faces stand off the middle of its outer walls.
constexpr float kShellMargin = 2.5f;

// The house as seen from outside, in one piece that lifts off the floors.
std::vector<Primitive> BuildShell(const Rect& footprint);
// Walls of whole bays round `outline`, `storeys` high.
Primitive BuildFacades(const Rect& outline, int storeys);
// The four slopes between two level rectangles.
void AddSlopes(Mesh& mesh, const Rect& from, float from_height, const Rect& to, float to_height,
               Color color);

}  // namespace sample
