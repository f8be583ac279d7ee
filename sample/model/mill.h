#pragma once

#include "model/scene_node.h"

namespace sample {

// A third venue, long and narrow, with a basement and an attic: three storeys of walls under a
// pitched roof, in fields.
std::vector<Primitive> BuildMillShell(const Rect& footprint);
SceneNode BuildMillGrounds(const Rect& footprint, const std::vector<Primitive>& shell);

}  // namespace sample
