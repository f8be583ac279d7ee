#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace engine {

// A node of a model, in the scene's axes.
struct ModelNode {
  struct Lens {
    float field_of_view;  // vertical, in degrees
    float near_clip, far_clip;
  };

  std::string name;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  // Materials are shared between the nodes of a model.
  std::vector<Surface> surfaces;
  // A camera's node is turned so that it looks along its forward axis.
  std::optional<Lens> lens;
  // The node's custom properties as JSON; empty without any.
  std::string extras;
  std::vector<ModelNode> children;
};

// The top nodes of a binary glTF 2.0 file that refers to no other files. It is brought into the
// scene's axes by negating x. Throws std::runtime_error with what is wrong, and where.
std::vector<ModelNode> ImportGlb(std::string_view bytes);

}  // namespace engine
