#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {

class Camera;

// One draw call.
struct Surface {
  MeshPtr mesh;
  MaterialPtr material;
};

// Something that cameras see while it is enabled.
class Drawable : public Component {
 public:
  // That of the first surface.
  Material& material() const { return *shared_material(); }
  const MaterialPtr& shared_material() const { return surfaces.at(0).material; }
  void SetMaterial(MaterialPtr material) { surfaces.at(0).material = std::move(material); }

  virtual Bounds LocalBounds() const;
  Bounds WorldBounds() const { return LocalBounds().Transformed(node().world_matrix()); }
  // Brings the surfaces up to date and gives the matrix that places them.
  virtual Mat4 PrepareFor(const Camera&) { return node().world_matrix(); }

  std::vector<Surface> surfaces;
};

// Draws meshes as they are.
class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(std::vector<Surface> parts) { surfaces = std::move(parts); }
  MeshRenderer(MeshPtr mesh, MaterialPtr material) {
    surfaces = {{std::move(mesh), std::move(material)}};
  }
};

// A ribbon through points that always faces the camera. The texture is stretched along its length.
class LineRenderer : public Drawable {
 public:
  explicit LineRenderer(MaterialPtr material) { surfaces = {{nullptr, std::move(material)}}; }
  Mat4 PrepareFor(const Camera& camera) override;

  std::vector<Vec3> points;
  bool world_space = false;
  float width = 1;
  Color color = kWhite;
};

// Whether any of it lies within the camera's view.
bool IsInView(const Bounds& local_bounds, const Mat4& local_to_clip);

}  // namespace engine
