/*
 * Draws a filled, half-transparent polygon over a zone given by its geographic corners.
 * highlightZone replaces the earlier polygon: createPoints plots the corners and may snap them to
 * the nav mesh, then createPolygon has Triangulate cut their x-z plan into triangles. The order of
 * the corners must stay the same throughout, as the triangles refer to them by index.
 */
#include "map/zone_highlighter.h"

#include <numeric>

#include "engine/navigation/nav_mesh.h"
#include "engine/render/drawable.h"
#include "engine/scene/resources.h"
#include "map/explore_logic.h"

namespace guide {
namespace {

constexpr float kSampleReach = 10;
constexpr float kSnapReach = 20;
constexpr float kHighlightAlpha = 0.5f;

// Twice the signed area of the triangle, positive when a, b, c run from the x axis towards the y
// axis: (0,0), (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<uint32_t> ring(polygon.size()), triangles;
  std::iota(ring.begin(), ring.end(), 0);
  float area = 0;
  // The signed areas of the fan add up correctly for a concave outline too. A negative sum means
  // the opposite direction, so the ring is reversed to make convex corners positive.
  for (size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  if (area < 0) std::ranges::reverse(ring);

  // A whole round without an ear means that the outline crosses itself.
  for (size_t misses = 0; ring.size() >= 3 && misses < ring.size();) {
    const Vec2 a = polygon[ring[0]], b = polygon[ring[1]], c = polygon[ring[2]];
    const auto in_the_way = [&](uint32_t index) {
      const Vec2 p = polygon[index];
      // Corners are compared by place, not index, so a repeated point does not block the ear.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
             Turn(c, a, p) >= 0;
    };
    if (Turn(a, b, c) >= 0 && std::ranges::none_of(ring, in_the_way)) {
      triangles.insert(triangles.end(), ring.begin(), ring.begin() + 3);
      // Cuts off the ear's tip. A square's ring 0 1 2 3 yields 0 1 2, then the remaining 0 2 3
      // yields the second triangle.
      ring.erase(ring.begin() + 1);
      misses = 0;
    } else {
      std::ranges::rotate(ring, ring.begin() + 1);
      ++misses;
    }
  }
  return triangles;
}

void ZoneHighlighter::highlightZone(const std::vector<QvxLatLng>& points, Color color, int floor) {
  Destroy(bottomZonePolygon);
  createPolygon(createPoints(points, floor), color);
  enableEffect();
}

std::vector<Vec3> ZoneHighlighter::createPoints(const std::vector<QvxLatLng>& points,
                                                int floor) const {
  std::vector<Vec3> outline;
  for (const QvxLatLng& point : points) {
    Vec3& corner = outline.emplace_back(
        ExploreLogic::Instance->plotGPSPoint(point.latitude, point.longitude, true));
    // A floor with no listed height leaves the corner where it was plotted.
    if (floor < 0 || floor >= std::ssize(floorYpositons)) continue;
    const auto surface =
        NavMesh::Get().SamplePosition({corner.x, floorYpositons[floor], corner.z}, kSampleReach);
    const auto edge = surface ? NavMesh::Get().FindClosestEdge(*surface) : std::nullopt;
    // Measured in plan only; an edge 20 or more away is ignored.
    if (!edge || std::hypot(edge->x - corner.x, edge->z - corner.z) >= kSnapReach) continue;
    corner = {edge->x, corner.y, edge->z};
    Log("snaped{}", floor);
  }
  return outline;
}

void ZoneHighlighter::createPolygon(const std::vector<Vec3>& vertices, Color color) {
  std::vector<Vec2> plan;
  std::vector<Vertex> corners;
  for (const Vec3 vertex : vertices) {
    plan.emplace_back(vertex.x, vertex.z);
    // All corners take the first one's height, which keeps the polygon flat.
    corners.push_back({{vertex.x, vertices[0].y, vertex.z}});
  }
  const MaterialPtr material = Resources::Load<Material>("Materials/ZoneHighlightMaterial");
  // Replaces the alpha of the caller's colour.
  material->SetColor("_Color", color.WithAlpha(kHighlightAlpha));

  bottomZonePolygon = CreateNode("poly");
  bottomZonePolygon->layer = Layer("ZoneHighlight");
  bottomZonePolygon->Add<MeshRenderer>(Mesh::From(std::move(corners), Triangulate(plan)), material);
  bottomZonePolygon->SetParent(&node(), true);
}

}  // namespace guide
