#pragma once

#include "common/house_plan.h"
#include "model/scene_node.h"

namespace sample {

// How high above its floor group's foot a floor is walked on.
constexpr float kGroundFloorLevel = 0.5f;

// One storey with all that the map needs of it, `number` counting from 0 at the ground. `tuning`
// holds further fields of its component; the camera aims `look_at_height` above the floor when it
// flies out to the spread floors from this one.
SceneNode BuildFloorGroup(const HousePlan& house, int number, const Json& tuning,
                          float look_at_height);

}  // namespace sample
