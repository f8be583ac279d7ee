/*
 * Measures drawables, rebuilds a line's ribbon for the camera about to draw it, and tests boxes
 * against a view. The ribbon's vertices are already in world space, which is why its PrepareFor
 * answers the identity instead of the node's matrix.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"

namespace engine {

Bounds Drawable::LocalBounds() const {
  // Starts out empty so that a default box is not merged into the union; it is the answer only
  // when no surface has a mesh.
  std::optional<Bounds> all;
  for (const Surface& surface : surfaces) {
    if (!surface.mesh) continue;
    const Bounds& one = surface.mesh->bounds();
    all = all ? Bounds{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
  }
  return all.value_or(Bounds{});
}

Mat4 LineRenderer::PrepareFor(const Camera& camera) {
  constexpr float kShortestLeg = 0.05f;
  std::vector<Vec3> path;
  float length = 0;
  for (const Vec3 point : points) {
    const Vec3 world = world_space ? point : node().ToWorld(point);
    const float leg = path.empty() ? 0 : glm::distance(path.back(), world);
    // Dropping points this close to the last one kept leaves no leg without a direction and, with
    // two points or more, no total length of zero to divide by.
    if (!path.empty() && leg < kShortestLeg) continue;
    length += leg;
    path.push_back(world);
  }

  // Perpendicular both to the leg and to the line of sight, which turns the ribbon's flat side to
  // the camera.
  const auto sideways = [&](size_t leg) {
    return Normalized(glm::cross(path[leg + 1] - path[leg], path[leg] - camera.node().position()));
  };
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  float travelled = 0;
  for (size_t i = 0; path.size() > 1 && i < path.size(); ++i) {
    const Vec3 before = sideways(i == 0 ? 0 : i - 1);
    const Vec3 mitre = Normalized(before + sideways(std::min(i, path.size() - 2)));
    // Dividing by the cosine keeps the width even through a bend: a right angle gives 0.71, so the
    // corner reaches 1.41 half widths. The floor of 0.6 stops sharp turns at 1.67.
    const Vec3 reach = mitre * (width / 2 / std::max(glm::dot(mitre, before), 0.6f));
    if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
    vertices.push_back({path[i] - reach, kUp, {travelled / length, 0}, color});
    vertices.push_back({path[i] + reach, kUp, {travelled / length, 1}, color});
    const auto n = static_cast<uint32_t>(2 * i);
    // Joins this pair of vertices to the one before: at i = 1, n is 2 and the triangles are 0, 1,
    // 3 and 0, 3, 2.
    if (i > 0) indices.insert(indices.end(), {n - 2, n - 1, n + 1, n - 2, n + 1, n});
  }
  surfaces[0].mesh =
      indices.empty() ? nullptr : Mesh::From(std::move(vertices), std::move(indices));
  return Mat4(1);
}

bool IsInView(const Bounds& local_bounds, const Mat4& local_to_clip) {
  // One bit for each side of the view. A bit survives the loop only if all eight corners lie
  // beyond that same side, so a box near a corner of the view may pass though nothing of it shows.
  unsigned beyond_all = 0b111111;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner =
        glm::mix(local_bounds.min, local_bounds.max, glm::bvec3(i & 1, i & 2, i & 4));
    const Vec4 clip = local_to_clip * Vec4(corner, 1);
    unsigned beyond = 0;
    for (int axis = 0; axis < 3; ++axis) {
      beyond = beyond << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
    }
    beyond_all &= beyond;
  }
  return beyond_all == 0;
}

}  // namespace engine
