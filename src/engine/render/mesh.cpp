/*
 * Builds immutable triangle meshes from vertices and indices, measuring their bounds once at
 * construction, and supplies a shared quad and boxes of any size. RecalculateNormals works on
 * loose arrays and so has to run before they are moved into a Mesh.
 */
#include "engine/render/mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
  if (vertices_.empty()) return;
  // Starts from a real vertex, so the origin is not included in the bounds by accident.
  bounds_ = {vertices_[0].position, vertices_[0].position};
  for (const Vertex& vertex : vertices_) {
    bounds_ = {glm::min(bounds_.min, vertex.position), glm::max(bounds_.max, vertex.position)};
  }
}

MeshPtr Mesh::From(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
}

const MeshPtr& Mesh::Quad() {
  static const MeshPtr quad = From({{{-0.5f, -0.5f, 0}, -kForward, {0, 1}},
                                    {{-0.5f, 0.5f, 0}, -kForward, {0, 0}},
                                    {{0.5f, 0.5f, 0}, -kForward, {1, 0}},
                                    {{0.5f, -0.5f, 0}, -kForward, {1, 1}}},
                                   {0, 1, 2, 0, 2, 3});
  return quad;
}

MeshPtr Mesh::Box(const Bounds& bounds) {
  std::vector<Vertex> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose min or max for x, y and z: 5 is binary 101, so max x, min y, max z. The
    // index list below relies on this numbering.
    corners.push_back({glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4))});
  }
  return From(std::move(corners), {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                   2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
}

// The cross product is as long as twice the triangle's area, so large faces weigh more in a shared
// corner's normal. Every index must be below vertices.size(); it is not checked here.
void RecalculateNormals(std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  for (Vertex& vertex : vertices) vertex.normal = kZero;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
  }
  for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

}  // namespace engine
