/*
 * Builds coloured triangles by appending to one vertex list and one index list, so shapes can be
 * piled into a mesh in any order. Flat-sided shapes all come down to AddFace, which gives a face
 * its own vertices and a single normal, and so hard edges. Turned shapes and balls go through
 * AddRings, where neighbouring triangles share vertices and the light runs smoothly round. Indices
 * count from the size of the vertex list at the start of each call, so that size must be read
 * before anything is pushed.
 */
#include "model/mesh.h"

#include <glm/gtc/quaternion.hpp>

namespace sample {
namespace {

constexpr float kFootShade = 0.92f;

// Adds a grid of vertices as rings of `sides`, and the triangles that join each ring to the next.
void AddRings(Mesh& mesh, int rings, int sides,
              const std::function<Vertex(int ring, Vec2 outward)>& vertex_at) {
  const std::uint32_t first = mesh.vertices.size();
  for (int ring = 0; ring < rings; ++ring) {
    for (int side = 0; side < sides; ++side) {
      // The half step puts flats, not corners, on the axes: 8 sides have corners at 22.5, 67.5 and
      // so on, and flats about 0 and 45 degrees.
      mesh.vertices.push_back(vertex_at(ring, Heading(2 * kPi * (side + 0.5f) / sides)));
      if (ring == 0) continue;
      const std::uint32_t here = first + ring * sides + side;
      // The last side wraps to the first, so a ring has no doubled seam. `next` may name a vertex
      // that is pushed only on the following turn.
      const std::uint32_t next = first + ring * sides + (side + 1) % sides;
      mesh.indices.insert(mesh.indices.end(),
                          {here, next, next - sides, here, next - sides, here - sides});
    }
  }
}

}  // namespace

// Sums the cross products of the fan, so larger triangles weigh more and one without area adds
// nothing. The polygon needs some area, or there is no direction to normalise. Only the sign of
// `outward` against the normal counts, not its length.
void Mesh::AddFace(const std::vector<Vec3>& corners, Vec3 outward, Color color) {
  Vec3 normal(0);
  const std::uint32_t first = vertices.size();
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
  normal = glm::normalize(glm::dot(normal, outward) < 0 ? -normal : normal);
  for (const Vec3 corner : corners) vertices.push_back({corner, normal, color});
}

void Mesh::AddFlat(const Path& outline, float height, Color color) {
  std::vector<Vec3> corners;
  for (const Vec2 point : outline) corners.push_back(Raised(point, height));
  AddFace(corners, kUp, color);
}

void Mesh::AddBox(const Rect& plan, float bottom, float top, Color color) {
  AddBox(plan, bottom, top, color, color);
}

void Mesh::AddBox(const Rect& plan, float bottom, float top, Color sides, Color lid) {
  const Path outline = plan.Outline();
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    AddFace({Raised(a, top), Raised(b, top), Raised(b, bottom), Raised(a, bottom)},
            Raised((a + b) / 2.0f - plan.centre(), 0), sides);
    // AddFace pushes corners in the order given, so the last two vertices are the foot of this
    // side. Listing the corners otherwise would darken the wrong edge.
    vertices.end()[-1].color = vertices.end()[-2].color = Shade(sides, kFootShade);
  }
  AddFlat(outline, top, lid);
}

void Mesh::AddPrism(const std::vector<Vec3>& section, Vec3 sweep, Color sides, Color ends) {
  Vec3 centre(0);
  // In a convex section the way from this mean to the middle of an edge points outwards, which is
  // what AddFace needs for each side.
  for (const Vec3 corner : section) centre += corner / static_cast<float>(section.size());
  std::vector<Vec3> far_end;
  for (size_t i = 0; i < section.size(); ++i) {
    const Vec3 a = section[i];
    const Vec3 b = section[(i + 1) % section.size()];
    AddFace({a, b, b + sweep, a + sweep}, (a + b) / 2.0f - centre, sides);
    far_end.push_back(a + sweep);
  }
  AddFace(section, -sweep, ends);
  AddFace(far_end, sweep, ends);
}

void Mesh::AddBeam(Vec3 from, Vec3 to, float thickness, Color color) {
  const Vec3 along = glm::normalize(to - from);
  // A beam within about 8 degrees of upright is nearly parallel to kUp, and their cross product
  // would shrink to nothing; the x axis stands in.
  const Vec3 aside = std::abs(along.y) > 0.99f ? Vec3(1, 0, 0) : kUp;
  const Vec3 u = glm::normalize(glm::cross(along, aside)) * (thickness / 2);
  const Vec3 v = glm::cross(along, u);
  AddPrism({from + u + v, from + u - v, from - u - v, from - u + v}, to - from, color, color);
}

void Mesh::AddTurned(Vec3 base, const Path& profile, Color color, int sides) {
  constexpr float kSmoothBend = 0.75f;  // cosine; a sharper bend keeps its edge
  const auto normal_of = [&](size_t segment) {
    const Vec2 along = glm::normalize(profile[segment + 1] - profile[segment]);
    // A profile that climbs, (0, 1), gets the normal (1, 0), away from the axis. Run from the top
    // down, it would be lit from inside.
    return Vec2(along.y, -along.x);
  };
  for (size_t segment = 0; segment + 1 < profile.size(); ++segment) {
    AddRings(*this, 2, sides, [&](int ring, Vec2 outward) {
      Vec2 normal = normal_of(segment);
      const size_t neighbour =
          std::min(ring ? segment + 1 : segment - (segment > 0), profile.size() - 2);
      // 0.75 is a bend of about 41 degrees. Below that, the segments on both sides of the joint
      // arrive at the same averaged normal. At either end of the profile the neighbour is the
      // segment itself, which changes nothing.
      if (glm::dot(normal, normal_of(neighbour)) > kSmoothBend) {
        normal = glm::normalize(normal + normal_of(neighbour));
      }
      const Vec2 point = profile[segment + ring];
      return Vertex{base + Raised(outward * point.x, point.y), Raised(outward * normal.x, normal.y),
                    color};
    });
  }
}

void Mesh::AddBall(Vec3 centre, Vec3 radii, Color below, Color above, int sides) {
  const int bands = sides / 2 + 1;
  AddRings(*this, bands + 1, sides, [&](int ring, Vec2 outward) {
    const Vec2 arc = Heading(kPi * (static_cast<float>(ring) / bands - 0.5f));
    const Vec3 direction = Raised(outward * arc.x, arc.y);
    // On an ellipsoid the normal is the direction divided by the radii, not the direction itself;
    // the two agree only on a sphere.
    return Vertex{centre + direction * radii, glm::normalize(direction / radii),
                  Mix(below, above, 0.35f + 0.65f * arc.y)};
  });
}

void Mesh::Add(const Mesh& other, Vec3 offset, float turn_degrees) {
  const glm::quat turn = glm::angleAxis(glm::radians(turn_degrees), kUp);
  const std::uint32_t first = vertices.size();
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  for (const Vertex& vertex : other.vertices) {
    // Turned first and moved after, so a part spins about its own origin. A quarter turn takes +x
    // to -z.
    vertices.push_back(
        {offset + turn * vertex.position, turn * vertex.normal, vertex.color, vertex.uv});
  }
}

// Overwrites the uv of every vertex so far, so parts with different mappings must be mapped apart
// and then joined with Add.
void Mesh::MapTexture(const std::function<Vec2(Vec3)>& uv_at) {
  for (Vertex& vertex : vertices) vertex.uv = uv_at(vertex.position);
}

Mesh BoxMesh(const Rect& plan, float bottom, float top) {
  std::vector<Vec3> base;
  for (const Vec2 corner : plan.Outline()) base.push_back(Raised(corner, bottom));
  Mesh mesh;
  // A prism rather than AddBox, because this box needs its bottom too.
  mesh.AddPrism(base, kUp * (top - bottom), kWhite, kWhite);
  return mesh;
}

Mesh SheetMesh(const Rect& plan, float height) {
  Mesh mesh;
  mesh.AddFlat(plan.Outline(), height, kWhite);
  mesh.MapTexture([&](Vec3 point) { return (OnPlan(point) - plan.min) / plan.size(); });
  return mesh;
}

}  // namespace sample
