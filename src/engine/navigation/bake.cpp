/*
 * Bakes triangles into a Detour navigation mesh. Recast first turns the walkable and obstacle
 * triangles into a grid of height spans, removes what is too low, steep or close to an edge, and
 * traces the rest into polygons. BakeSurface then adds the links between separate places and packs
 * it all into a mesh of a single tile. A step that fails throws, and the owners free what was
 * built so far.
 */
#include "engine/navigation/bake.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace engine {
namespace {

// In scene units, about four to the metre.
constexpr float kCell = 1;
constexpr float kCellHeight = 0.25f;
constexpr float kClearance = 2;
constexpr float kHeadroom = 12;
constexpr float kStep = 0.75f;
constexpr float kLinkReach = 5;
constexpr float kSteepestSlope = 40;
constexpr float kLongestSide = 4000;
constexpr int kSmallestRegion = 64;
// Detour accepts at most 6.
constexpr int kCornersPerPolygon = 6;

// Rounds down to whole cells: a headroom of 12 is 48, a step of 0.75 is 3.
constexpr int Cells(float height) { return static_cast<int>(height / kCellHeight); }

void Check(bool succeeded, const char* problem = "the walkable surface could not be baked") {
  if (!succeeded) throw std::runtime_error(problem);
}

template <class T>
auto Own(T* object, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void Rasterize(rcContext& context, const std::vector<Vec3>& points, bool walkable,
               rcHeightfield& field) {
  const float least_rise = std::cos(glm::radians(kSteepestSlope));
  for (size_t i = 0; i + 2 < points.size(); i += 3) {
    // Three points in a row make a triangle. The normal's height is the cosine of the slope, so 40
    // degrees needs at least about 0.77; its sign is ignored, so the winding does not matter.
    const Vec3 normal =
        Normalized(glm::cross(points[i + 1] - points[i], points[i + 2] - points[i]));
    const bool level = walkable && std::abs(normal.y) >= least_rise;
    rcRasterizeTriangle(&context, &points[i].x, &points[i + 1].x, &points[i + 2].x,
                        level ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1);
  }
}

auto BuildPolygons(const NavSource& source) {
  Bounds bounds;
  // Needs at least one walkable point. Obstacles do not widen the bounds, so whatever lies outside
  // them is clipped.
  rcCalcBounds(&source.walkable[0].x, static_cast<int>(source.walkable.size()), &bounds.min.x,
               &bounds.max.x);
  // Checked before the grid is allocated, as its size grows with the area: 4000 by 4000 units is
  // already 16 million columns.
  Check(glm::all(glm::lessThan(bounds.size(), Vec3(kLongestSide))),
        "the walkable surface is more than 4000 units across");
  bounds = {bounds.min - 1.0f, bounds.max + Vec3(1, kHeadroom, 1)};

  rcContext context(false);
  int width = 0, depth = 0;
  rcCalcGridSize(&bounds.min.x, &bounds.max.x, kCell, &width, &depth);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, kCell,
                            kCellHeight));
  Rasterize(context, source.walkable, true, *field);
  Rasterize(context, source.obstacles, false, *field);
  rcFilterWalkableLowHeightSpans(&context, Cells(kHeadroom), *field);

  const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, Cells(kHeadroom), Cells(kStep), *field, *open));
  // Pulls the surface in by 2 cells from edges and obstacles, so that a path can treat the walker
  // as a point.
  Check(rcErodeWalkableArea(&context, static_cast<int>(kClearance / kCell), *open));
  Check(rcBuildDistanceField(&context, *open));
  // Drops isolated regions under 64 cells and merges those under 384 into a neighbour where
  // possible.
  Check(rcBuildRegions(&context, *open, 0, kSmallestRegion, kSmallestRegion * 6));

  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *open, 1.1f, 0, *contours));
  // Recast also succeeds with no contours, for example when erosion has removed everything.
  Check(contours->nconts > 0, "nothing is wide enough to walk on");
  auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons));
  // Detour's default filter passes over polygons that have no flag set.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

}  // namespace

DetourMesh BakeSurface(const NavSource& source, const std::vector<std::string>& link_areas) {
  const auto polygons = BuildPolygons(source);

  std::vector<Vec3> ends;
  std::vector<unsigned char> areas;
  for (const NavSource::Link& link : source.links) {
    ends.insert(ends.end(), {link.start, link.end});
    // The first listed area gets 1, the second 2; one that is not listed gets the number after the
    // last.
    areas.push_back(kFirstLinkArea +
                    (std::ranges::find(link_areas, link.area) - link_areas.begin()));
  }
  // These arrays run parallel, one entry per link against two points in ends, and must live until
  // dtCreateNavMeshData has copied them.
  const std::vector<float> reaches(areas.size(), kLinkReach);
  const std::vector<unsigned short> flags(areas.size(), 1);
  const std::vector<unsigned char> directions(areas.size(), DT_OFFMESH_CON_BIDIR);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.offMeshConVerts = reinterpret_cast<const float*>(ends.data());
  params.offMeshConRad = reaches.data();
  params.offMeshConFlags = flags.data();
  params.offMeshConAreas = areas.data();
  params.offMeshConDir = directions.data();
  params.offMeshConCount = static_cast<int>(areas.size());
  params.walkableHeight = kHeadroom;
  params.walkableRadius = kClearance;
  // Also limits how far above or below its end a link finds ground: 1.5 units, within a reach of 5
  // sideways.
  params.walkableClimb = 2 * kStep;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = kCell;
  params.ch = kCellHeight;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  DetourMesh mesh(dtAllocNavMesh(), dtFreeNavMesh);
  // The flag hands data over to the mesh, which frees it along with itself.
  Check(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace engine
