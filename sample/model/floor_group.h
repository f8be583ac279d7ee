#pragma once

#include "common/house_plan.h"
#include "model/scene_node.h"

namespace sample {

// How high above its floor group's foot a floor is walked on.
constexpr float kGroundFloorLevel = 0.5f;

// One storey with all that the map needs of it. `tuning` holds further fields of its component.
SceneNode BuildFloorGroup(const HousePlan& house, int number, const Json& tuning);

}  // namespace sample
