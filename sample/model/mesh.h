#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/color.h"
#include "common/geometry.h"

namespace sample {

inline const Vec3 kUp{0, 1, 0};

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color color;
  Vec2 uv{0};
};

// Coloured triangles in scene axes. Their winding is settled from the normals when they are saved.
struct Mesh {
  // A flat polygon, fanned from its first corner, whose front is the side that `outward` points to.
  void AddFace(const std::vector<Vec3>& corners, Vec3 outward, Color color);
  void AddFlat(const Path& outline, float height, Color color);
  // A box without a bottom, whose sides darken a little towards the foot.
  void AddBox(const Rect& plan, float bottom, float top, Color color);
  void AddBox(const Rect& plan, float bottom, float top, Color sides, Color lid);
  // A convex polygon swept along `sweep`, closed at both ends.
  void AddPrism(const std::vector<Vec3>& section, Vec3 sweep, Color sides, Color ends);
  void AddBeam(Vec3 from, Vec3 to, float thickness, Color color);
  // A profile of (radius, height) pairs, from the foot up, turned about the upright through `base`.
  void AddTurned(Vec3 base, const Path& profile, Color color, int sides = 12);
  // An ellipsoid that passes from `below` to `above` in colour.
  void AddBall(Vec3 centre, Vec3 radii, Color below, Color above, int sides = 8);
  void Add(const Mesh& other, Vec3 offset = Vec3(0), float turn_degrees = 0);
  void MapTexture(const std::function<Vec2(Vec3)>& uv_at);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

Mesh BoxMesh(const Rect& plan, float bottom, float top);
// A white level rectangle that a texture of the same frame covers exactly.
Mesh SheetMesh(const Rect& plan, float height);

}  // namespace sample
