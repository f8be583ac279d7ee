#pragma once

#include "model/scene_node.h"

namespace sample {

// A binary glTF file of the nodes, mirrored in x into that format's right-handed axes.
std::string EncodeGlb(const std::string& scene_name, const std::vector<SceneNode>& roots);

}  // namespace sample
