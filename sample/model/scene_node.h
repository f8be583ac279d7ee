#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/files.h"
#include "model/mesh.h"

namespace sample {

struct Material {
  std::string name;
  std::string image;  // a whole JPEG or PNG file, or empty
  std::string alpha_mode = "OPAQUE";
  float alpha = 1;
  bool unlit = false;
  bool double_sided = false;
};
using MaterialRef = std::shared_ptr<const Material>;

inline MaterialRef Share(Material material) {
  return std::make_shared<const Material>(std::move(material));
}

// One draw call. Without a material it shows its vertex colours.
struct Primitive {
  Mesh mesh;
  MaterialRef material;
};

struct Lens {
  Vec3 forward;
  float vertical_degrees;
  float near;
  float far;
};

// A node of the model, in scene axes. `extras` tells the app what the node is for.
struct SceneNode {
  std::string name;
  Vec3 position{0};
  float scale = 1;
  Json extras;
  std::vector<Primitive> primitives;
  std::optional<Lens> lens;
  std::vector<SceneNode> children;
};

// The extras of a node that carries one component.
inline Json WithComponent(const std::string& name, Json fields = Json::object(),
                          Json extras = Json::object()) {
  extras["components"][name] = std::move(fields);
  return extras;
}

// The extras of a mesh that is never drawn, only hit. `shape` is "mesh" or "box".
inline Json Collider(const std::string& shape, const std::string& layer) {
  return {{"visible", false}, {"collider", shape}, {"layer", layer}};
}

}  // namespace sample
