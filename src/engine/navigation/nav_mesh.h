#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace engine {

// What a navigation mesh is baked from, in world space.
struct NavSource {
  // A two-way connection between places that are not joined by a surface.
  struct Link {
    Vec3 start, end;
    std::string area;
  };

  void AddWalkable(const Mesh& mesh, const Mat4& placement) { Append(walkable, mesh, placement); }
  void AddObstacle(const Mesh& mesh, const Mat4& placement) { Append(obstacles, mesh, placement); }

  // Three points to a triangle.
  std::vector<Vec3> walkable, obstacles;
  std::vector<Link> links;

 private:
  static void Append(std::vector<Vec3>& triangles, const Mesh& mesh, const Mat4& placement);
};

struct NavCorner {
  Vec3 position{0};
  // The area of the link that leads from here to the next corner; empty for a walk.
  std::string link;
};

// The scene's walkable surface. Until one is baked, nothing is found on it.
class NavMesh : public SceneSystem {
 public:
  static NavMesh& Get() { return Scene::System<NavMesh>(); }
  NavMesh();
  ~NavMesh() override;

  // Throws when the source is too large or gives no surface.
  void Bake(NavSource source);
  // The same, on another thread: the heaviest part of loading a venue goes on beside the rest.
  // `FinishBaking` waits for it, puts the surface in place and throws what the bake threw; every
  // question about the surface waits for it too.
  void BakeAside(NavSource source);
  void FinishBaking() const;

  // The nearest point of the surface, if it is within reach.
  std::optional<Vec3> SamplePosition(Vec3 point, float max_distance) const;
  // The nearest point of the surface's rim, from a point on it.
  std::optional<Vec3> FindClosestEdge(Vec3 point) const;
  // Empty when an end is off the surface. Where the goal is cut off, it leads as near as it can.
  std::vector<NavCorner> FindPath(Vec3 start, Vec3 goal) const;

  const std::vector<std::string>& link_areas() const { return link_areas_; }
  // A link of that area counts this many times its length.
  void SetLinkCost(std::string_view area, float cost);

 private:
  struct Detour;
  Detour& Baked() const;

  mutable std::unique_ptr<Detour> detour_;
  mutable std::future<std::unique_ptr<Detour>> baking_;
  std::vector<std::string> link_areas_;
};

// Marks one end of a link, for the next bake to take up.
class NavLink : public Component {
 public:
  std::string area;
  Handle<Node> end;
};

// Something that finds paths from where its object stands.
class NavAgent : public Component {
 public:
  std::vector<NavCorner> CalculatePath(Vec3 goal) const {
    return NavMesh::Get().FindPath(node().position(), goal);
  }

  float radius = 0.5f;
  float height = 2;
};

}  // namespace engine
