#pragma once

#include "model/scene_node.h"

namespace sample {

// Quenby's forecourt, parterres, pond, pavilion and woods, in the shadow of the house's `shell`.
SceneNode BuildGrounds(const Rect& footprint, const std::vector<Primitive>& shell);

}  // namespace sample
