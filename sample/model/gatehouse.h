#pragma once

#include "model/scene_node.h"

namespace sample {

// The second venue's outer walls and roof, which its trigger lifts away.
SceneNode BuildGatehouseShell(const Rect& footprint);
SceneNode BuildGatehouseGrounds(const Rect& footprint, const SceneNode& shell);

}  // namespace sample
