#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace engine {

class Collider;

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  float distance = 0;
};

// Triangles that rays can hit from either side. It counts for the layer that its object was on
// when it was enabled.
class Collider : public Component {
 public:
  explicit Collider(MeshPtr mesh);
  explicit Collider(const Bounds& box);
  ~Collider() override;

  // Also known while it is switched off.
  Bounds WorldBounds() const { return local_bounds_.Transformed(node().world_matrix()); }
  // Against this collider alone; none while it is switched off.
  std::optional<RayHit> Raycast(const Ray& ray);
  // Judged by its box.
  bool Touches(Vec3 center, float radius) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class ColliderIndex;
  struct Shape;
  struct Entry;

  MeshPtr mesh_;
  Bounds local_bounds_;
  std::unique_ptr<Shape> shape_;
  std::unique_ptr<Entry> entry_;
};

inline constexpr LayerMask kRaycastLayers = kAllLayers & ~kIgnoreRaycastLayer;

// Rays have no end. Raycast gives the nearest hit, RaycastAll one per collider, nearest first.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kRaycastLayers);
std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers = kRaycastLayers);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);

// Where a ray hits, or the zero vector.
inline Vec3 PointOf(const std::optional<RayHit>& hit) { return hit ? hit->point : kZero; }

}  // namespace engine
