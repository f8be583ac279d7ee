/*
 * Bakes triangles and links into a Detour mesh on another thread and answers queries for points,
 * edges and paths on it. `BakeAside` numbers the link areas, leaves an empty surface in place and
 * starts the work; `Baked` waits for the result and swaps it in, and the queries and `SetLinkCost`
 * reach the surface through it. A query first snaps its points to the surface with `Nearest`,
 * since Detour searches from a polygon. `link_areas_` turns the area numbers on link polygons back
 * into names, so its order must match the bake's.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>

#include <span>
#include <stdexcept>

#include "engine/navigation/bake.h"

namespace engine {
namespace {

// Bounds how far one search spreads. When the nodes run out, Detour returns the path to the
// reached polygon that is nearest to the goal.
constexpr int kSearchNodes = 4096;
// Caps the polygons of a corridor and the corners of a path alike; what is longer is cut off
// there.
constexpr int kLongestPath = 512;
// How far from the surface the ends of a path may lie.
constexpr float kEndReach = 5;

}  // namespace

// The query keeps a bare pointer to the mesh, so the mesh is declared first and destroyed last.
// Each bake brings a new filter, which drops the link costs set before it.
struct NavMesh::Detour {
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position{0};
  };

  // A close look first: nearly every point asked about is on the surface already.
  std::optional<Spot> Nearest(Vec3 point, float max_distance) const {
    if (!mesh || !IsFinite(point)) return std::nullopt;
    // With a `max_distance` of 50 it looks within 5, then within 50.
    for (const float reach : {std::min(kEndReach, max_distance), max_distance}) {
      const Vec3 extents(reach);
      Spot spot;
      query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
      // Detour searches a box, whose corners at a reach of 5 are 8.7 away, so the true distance is
      // checked too.
      if (spot.polygon && glm::distance(spot.position, point) <= reach) return spot;
    }
    return std::nullopt;
  }

  DetourMesh mesh{nullptr, dtFreeNavMesh};
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

namespace {

// Where one link lands just where the next one starts, as a lift's stops through several floors
// do, the straight path gives the landing without the link that leaves from it.
void MarkLinksFromLandings(const dtNavMesh& mesh, std::span<const dtPolyRef> corridor,
                           const std::vector<std::string>& areas, std::vector<NavCorner>& corners) {
  constexpr float kSamePlace = 0.01f;
  for (const dtPolyRef ref : corridor) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly))) continue;
    if (poly->getType() != DT_POLYTYPE_OFFMESH_CONNECTION) continue;
    // A link's polygon has just two vertices, its ends, and `verts` holds three floats for each.
    const Vec3 a = glm::make_vec3(&tile->verts[poly->verts[0] * 3]);
    const Vec3 b = glm::make_vec3(&tile->verts[poly->verts[1] * 3]);
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
      const Vec3 from = corners[i].position, to = corners[i + 1].position;
      // Links run both ways, so the path may take this one from either end.
      const bool ends =
          (glm::distance(from, a) < kSamePlace && glm::distance(to, b) < kSamePlace) ||
          (glm::distance(from, b) < kSamePlace && glm::distance(to, a) < kSamePlace);
      // For stops A, B and C, the straight path names the link at A and this fills in the one at
      // B. A name already given stays.
      if (!ends || !corners[i].link.empty()) continue;
      corners[i].link = areas.at(poly->getArea() - kFirstLinkArea);
    }
  }
}

}  // namespace

void NavSource::Append(std::vector<Vec3>& triangles, const Mesh& mesh, const Mat4& placement) {
  for (const uint32_t index : mesh.indices()) {
    triangles.emplace_back(placement * Vec4(mesh.vertices()[index].position, 1));
  }
}

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {}

NavMesh::~NavMesh() = default;

void NavMesh::Bake(NavSource source) {
  BakeAside(std::move(source));
  FinishBaking();
}

void NavMesh::BakeAside(NavSource source) {
  // A bake still running is waited for here, and if it failed, its exception leaves before
  // anything has changed.
  FinishBaking();
  detour_ = std::make_unique<Detour>();
  link_areas_.clear();
  for (const NavSource::Link& link : source.links) {
    // Areas are numbered by first appearance: links of "stairs", "lift", "stairs" give 0 and 1.
    if (std::ranges::count(link_areas_, link.area) == 0) link_areas_.push_back(link.area);
  }
  if (kFirstLinkArea + link_areas_.size() >= DT_MAX_AREAS) {
    throw std::runtime_error("too many kinds of link");
  }
  if (source.walkable.empty()) return;
  // The thread owns the source, a copy of the areas and the `Detour` that it fills, so it shares
  // nothing with this object. What it throws stays in the future until `FinishBaking`.
  baking_ = std::async(std::launch::async, [source = std::move(source), areas = link_areas_] {
    auto baked = std::make_unique<Detour>();
    baked->mesh = BakeSurface(source, areas);
    baked->query.init(baked->mesh.get(), kSearchNodes);
    return baked;
  });
}

void NavMesh::FinishBaking() const {
  // `get` leaves the future invalid even when it throws, so a failed bake is reported once and the
  // empty surface stays.
  if (baking_.valid()) detour_ = baking_.get();
}

NavMesh::Detour& NavMesh::Baked() const {
  FinishBaking();
  return *detour_;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float max_distance) const {
  const auto spot = Baked().Nearest(point, max_distance);
  return spot ? std::optional(spot->position) : std::nullopt;
}

std::optional<Vec3> NavMesh::FindClosestEdge(Vec3 point) const {
  constexpr float kSearchRadius = 500;
  Detour& detour = Baked();
  const auto spot = detour.Nearest(point, kEndReach);
  if (!spot) return std::nullopt;
  float distance = kSearchRadius;
  Vec3 edge{0}, normal{0};
  detour.query.findDistanceToWall(spot->polygon, &spot->position.x, kSearchRadius, &detour.filter,
                                  &distance, &edge.x, &normal.x);
  // The distance stays at the radius when no edge lies within it, which tells "none" from a hit.
  return distance < kSearchRadius ? std::optional(edge) : std::nullopt;
}

std::vector<NavCorner> NavMesh::FindPath(Vec3 start, Vec3 goal) const {
  Detour& detour = Baked();
  const auto from = detour.Nearest(start, kEndReach), to = detour.Nearest(goal, kEndReach);
  if (!from || !to) return {};
  dtPolyRef corridor[kLongestPath], entered[kLongestPath];
  Vec3 points[kLongestPath];
  unsigned char flags[kLongestPath];
  int length = 0, count = 0;
  detour.query.findPath(from->polygon, to->polygon, &from->position.x, &to->position.x,
                        &detour.filter, corridor, &length, kLongestPath);
  if (length == 0) return {};
  // If the corridor stops short of the goal, Detour ends the path at the last polygon's point
  // nearest to it.
  detour.query.findStraightPath(&from->position.x, &to->position.x, corridor, length, &points[0].x,
                                flags, entered, &count, kLongestPath);

  std::vector<NavCorner> corners(count);
  for (int i = 0; i < count; ++i) {
    corners[i].position = points[i];
    // The flag marks the corner where a link begins, and `entered` holds the link's own polygon
    // there. Area `kFirstLinkArea` + 1 is `link_areas_[1]`.
    if (!(flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) continue;
    unsigned char area = 0;
    detour.mesh->getPolyArea(entered[i], &area);
    corners[i].link = link_areas_.at(area - kFirstLinkArea);
  }
  MarkLinksFromLandings(*detour.mesh, {corridor, static_cast<size_t>(length)}, link_areas_,
                        corners);
  return corners;
}

void NavMesh::SetLinkCost(std::string_view area, float cost) {
  const auto found = std::ranges::find(link_areas_, area);
  if (found == link_areas_.end()) return;
  // Waits for a running bake, as the filter to change arrives with it.
  Baked().filter.setAreaCost(kFirstLinkArea + static_cast<int>(found - link_areas_.begin()), cost);
}

}  // namespace engine
