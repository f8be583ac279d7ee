#pragma once

#include <memory>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  Color color = kWhite;
};

// Triangles that never change. A face's front is the side that cross(b - a, c - a) points to.
class Mesh {
 public:
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  static MeshPtr From(std::vector<Vertex> vertices, std::vector<uint32_t> indices);
  // A unit square in the xy plane, whose picture reads rightly when looked at along +z.
  static const MeshPtr& Quad();
  static MeshPtr Box(const Bounds& bounds);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Bounds bounds_;
};

void RecalculateNormals(std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);

}  // namespace engine
