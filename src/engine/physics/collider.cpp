/*
 * Finds the colliders that a ray or a sphere meets, in two steps: a Bullet tree of boxes per layer
 * gives candidates, then each collider judges itself, by its triangles for a ray and by its box
 * for a sphere. Enabling or moving a collider only queues it in `ColliderIndex`; the next query of
 * its layer runs `CatchUp`, which renews its leaf before the search. Disabling takes the leaf out
 * at once.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <bit>

namespace engine {
namespace {

// Bullet tests segments, so a ray becomes one of this length and hit fractions are scaled back by
// it.
constexpr float kRayLength = 100'000;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

btDbvtVolume VolumeOf(const Bounds& bounds) {
  // Flat colliders need some thickness for the box test not to lose them to rounding.
  constexpr float kMargin = 0.05f;
  return btDbvtVolume::FromMM(ToBullet(bounds.min - kMargin), ToBullet(bounds.max + kMargin));
}

struct NearestTriangle : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;
  // Bullet keeps the returned fraction as the new limit, so only nearer triangles are reported
  // after it.
  btScalar reportHit(const btVector3&, btScalar fraction, int, int) override { return fraction; }
};

struct Gather : btDbvt::ICollide {
  void Process(const btDbvtNode* leaf) override {
    found.push_back(static_cast<Collider*>(leaf->data));
  }
  std::vector<Collider*> found;
};

}  // namespace

struct Collider::Shape {
  explicit Shape(const Mesh& mesh) {
    const auto corner = [&](size_t i) {
      return ToBullet(mesh.vertices()[mesh.indices()[i]].position);
    };
    // Indices left over after the last full triangle are ignored.
    for (size_t i = 0; i + 2 < mesh.indices().size(); i += 3) {
      triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // A tree is not built over nothing; without one, rays pass through.
    if (triangles.getNumTriangles() > 0) tree.emplace(&triangles, false);
  }

  // The tree refers to these triangles, so they are declared first and outlive it.
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> tree;
};

// What the index knows of a collider. The layer is the one from when it was enabled, so the leaf
// is removed from the tree that holds it even if the object's layer has changed since.
struct Collider::Entry {
  int layer = 0;
  btDbvtNode* leaf = nullptr;
  bool queued = false;
};

// A tree of boxes per layer. Moves are caught up with only when that layer is asked, so the labels,
// which move all the time, cost nothing until a tap.
class ColliderIndex : public SceneSystem {
 public:
  void Queue(Collider& collider) {
    if (std::exchange(collider.entry_->queued, true)) return;
    auto& moved = layers_[collider.entry_->layer].moved;
    // Before the list would grow, it drops colliders that are gone; otherwise a layer that is
    // never asked would collect them without end.
    if (moved.size() == moved.capacity()) std::erase(moved, nullptr);
    moved.emplace_back(collider);
  }

  void Remove(Collider::Entry& entry) {
    if (entry.leaf) layers_[entry.layer].tree.remove(std::exchange(entry.leaf, nullptr));
  }

  template <class Search>
  std::vector<Collider*> Candidates(LayerMask mask, Search search) {
    Gather gather;
    // Clears the lowest set bit each time: 0b1010 visits layer 1, then layer 3.
    for (; mask != 0; mask &= mask - 1) {
      const int layer = std::countr_zero(mask);
      CatchUp(layer);
      search(layers_[layer].tree, gather);
    }
    return std::move(gather.found);
  }

 private:
  void CatchUp(int layer) {
    for (Collider* collider : std::exchange(layers_[layer].moved, {})) {
      // The collider is gone, or was enabled on another layer since and is queued there.
      if (!collider || collider->entry_->layer != layer) continue;
      Collider::Entry& entry = *collider->entry_;
      // Reset even for a collider that is switched off, so that enabling it can queue it again.
      entry.queued = false;
      Remove(entry);
      const Bounds bounds = collider->WorldBounds();
      if (!collider->active() || !IsFinite(bounds.size())) continue;
      entry.leaf = layers_[layer].tree.insert(VolumeOf(bounds), collider);
    }
  }

  struct LayerTree {
    btDbvt tree;
    std::vector<Handle<Collider>> moved;
  };
  LayerTree layers_[std::numeric_limits<LayerMask>::digits];
};

// The bounds are read before the pointer is moved into its member.
Collider::Collider(MeshPtr mesh) : Collider(mesh->bounds()) { mesh_ = std::move(mesh); }

Collider::Collider(const Bounds& box) : local_bounds_(box), entry_(std::make_unique<Entry>()) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
  // The node's layer is a single bit and the index wants its position: 8 gives 3.
  const int layer = std::countr_zero(node().layer);
  // The old layer's list will skip this collider without resetting the mark, which would then keep
  // it out of the new layer's list.
  if (std::exchange(entry_->layer, layer) != layer) entry_->queued = false;
  OnMoved();
}

void Collider::OnDisable() { Scene::System<ColliderIndex>().Remove(*entry_); }

void Collider::OnMoved() {
  if (active()) Scene::System<ColliderIndex>().Queue(*this);
}

std::optional<RayHit> Collider::Raycast(const Ray& ray) {
  if (!active()) return std::nullopt;
  // The ray goes into local space, so the shape is built once and serves wherever the object moves
  // or turns.
  const Mat4 to_local = glm::inverse(node().world_matrix());
  const Vec3 from = to_local * Vec4(ray.origin, 1), to = to_local * Vec4(ray.At(kRayLength), 1);
  // An object scaled to nothing has no inverse, and no hit.
  if (!IsFinite(from) || !IsFinite(to)) return std::nullopt;

  if (!shape_) shape_ = std::make_unique<Shape>(*(mesh_ ? mesh_ : Mesh::Box(local_bounds_)));
  NearestTriangle nearest(ToBullet(from), ToBullet(to));
  if (shape_->tree) shape_->tree->performRaycast(&nearest, ToBullet(from), ToBullet(to));
  // The fraction starts at 1 and stays there when nothing is hit.
  if (nearest.m_hitFraction >= 1) return std::nullopt;
  // A matrix like this keeps fractions along a line, so the local one holds in the world too:
  // 0.00025 is 25 along the ray.
  const float distance = nearest.m_hitFraction * kRayLength;
  return RayHit{this, ray.At(distance), distance};
}

bool Collider::Touches(Vec3 center, float radius) const {
  // A center inside the box is its own nearest point, at distance 0. The distance is taken in the
  // world, where `radius` is meant.
  const Vec3 nearest = glm::clamp(node().ToLocal(center), local_bounds_.min, local_bounds_.max);
  return glm::distance(node().ToWorld(nearest), center) <= radius;
}

std::vector<RayHit> RaycastAll(const Ray& ray, LayerMask layers) {
  const auto along_ray = [&ray](const btDbvt& tree, Gather& gather) {
    btDbvt::rayTest(tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(kRayLength)), gather);
  };
  std::vector<RayHit> hits;
  for (Collider* collider : Scene::System<ColliderIndex>().Candidates(layers, along_ray)) {
    if (const auto hit = collider->Raycast(ray)) hits.push_back(*hit);
  }
  // The trees return candidates in no useful order; equal distances keep the order they came in.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers) {
  const std::vector<RayHit> hits = RaycastAll(ray, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  const auto around = [&](const btDbvt& tree, Gather& gather) {
    tree.collideTV(tree.m_root, VolumeOf({center - radius, center + radius}), gather);
  };
  std::vector<Collider*> found = Scene::System<ColliderIndex>().Candidates(layers, around);
  // The tree was asked with the sphere's box, whose corners lie 1.7 radii from the center.
  std::erase_if(found,
                [&](const Collider* collider) { return !collider->Touches(center, radius); });
  return found;
}

}  // namespace engine
