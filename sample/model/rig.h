#pragma once

#include "common/house_plan.h"
#include "model/scene_node.h"

namespace sample {

// The unseen nodes that every venue needs: the camera, the reference points and the colliders.
std::vector<SceneNode> BuildRig(const HousePlan& house, const Json& camera);

}  // namespace sample
