#include "engine/scene/resources.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/markers.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

constexpr float kLineLift = 5;
constexpr float kLineWidth = 4;
constexpr float kLineWidthInReferencePixels = 12;
constexpr float kDashPeriod = 5;
constexpr Color kCyan{0, 1, 1, 1};
// Nearer than this to the end, a marker for leaving the stairs would only crowd the end's own.
constexpr float kExitMarkerClearance = 20;

// In the order of FloorTraversal.
constexpr std::string_view kTraversalMarkers[] = {"navigation_icons/ic_map_marker_escalator_cyan",
                                                  "navigation_icons/ic_map_marker_stairs_cyan",
                                                  "navigation_icons/ic_map_marker_elevator_cyan"};

std::string_view MarkerFor(const WayfindingPoint& point, const WayfindingPoint& end) {
  if (point.type == PathType::End) return "navigation_icons/ic_map_marker_end_cyan";
  auto way = EnteredAt(point.type);
  if (!way && glm::distance(point.position, end.position) > kExitMarkerClearance)
    way = LeftAt(point.type);
  return way ? kTraversalMarkers[static_cast<int>(*way)] : "";
}

// The dashes are counted from the far end, so they keep their places as the visitor walks.
void FitDashes(LineRenderer& line) {
  float length = 0;
  for (size_t i = 1; i < line.points.size(); ++i)
    length += glm::distance(line.points[i - 1], line.points[i]);
  line.material().texture_scale = {length / kDashPeriod, 1};
  line.material().texture_offset = {-length / kDashPeriod, 0};
}

}  // namespace

void WayfindingLogic::PlaceMarkers() const {
  for (const WayfindingPoint& point : currentPath) {
    const std::string_view icon = MarkerFor(point, currentPath.back());
    if (icon.empty()) continue;
    const Vec2 place = ExploreLogic::Instance->GPSFromWorldPos(point.position);
    Node* object = ExploreLogic::Instance->displayNavigationPoi(
        nullptr, Resources::Load<Texture>(icon), place.x, place.y, point.floor, kUp, nullptr);
    if (!object) continue;
    // Coordinates are too coarse to hit the line, and a marker that grew anew at every re-route
    // would never stand still.
    object->SetPosition({point.position.x, object->position().y, point.position.z});
    auto& marker = object->Require<NavigationPOI>();
    marker.currentBubbleScale = marker.destinationBubbleScale;
  }
}

void WayfindingLogic::drawPath() {
  for (Node* segment : paths->children()) DestroyImmediate(segment);
  lines_.clear();
  for (auto first = currentPath.begin(); first != currentPath.end();) {
    const int floor = first->floor;
    const auto last = std::find_if(first, currentPath.end(),
                                   [floor](auto& point) { return point.floor != floor; });
    DrawSegment({first, last});
    first = last;
  }
  CurrentRenderer = !lines_.empty() && currentPath[0].floor == Floor ? lines_[0] : nullptr;
  // On a link, what lies behind on this floor is done with: the line leads on along the link.
  if (CurrentRenderer && link_underfoot_) {
    const Vec3 far_end = currentPath.at(*link_underfoot_ + 1).position;
    std::vector<Vec3>& points = CurrentRenderer->points;
    points = {points[0], {far_end.x, points[0].y, far_end.z}};
    FitDashes(*CurrentRenderer);
  }
}

void WayfindingLogic::DrawSegment(std::span<const WayfindingPoint> points) {
  const FloorManager& floors = *FloorManager::Instance;
  const int floor = points[0].floor;
  const float height = floors.GetFloorGroup(floor)->WalkingHeight() + kLineLift;

  Node& segment = paths->AddChild(fmt::format("Floor {}", floor));
  segment.SetPosition({points[0].position.x, height, points[0].position.z});
  auto& line =
      segment.Add<LineRenderer>(CopyOf(Resources::Load<Material>("Materials/wayfinding_path_mat")));
  line.world_space = true;
  line.width = kLineWidth;
  line.color = kCyan;
  for (const WayfindingPoint& point : points)
    line.points.emplace_back(point.position.x, height, point.position.z);
  // The other floors are put away, and their lines would hang in the air.
  line.SetEnabled(floor == floors.currentFloor && FloorManager::FloorIsIsolated);
  lines_.emplace_back(line);
  FitDashes(line);
}

void WayfindingLogic::LateUpdate() {
  if (CurrentRenderer) {
    Vec3& first = CurrentRenderer->points[0];
    first = {node().position().x, first.y, node().position().z};
    FitDashes(*CurrentRenderer);
  }
  for (LineRenderer* line : lines_) {
    line->width = kLineWidthInReferencePixels * UnitsPerPixelAt(line->points[0]) * Screen().height /
                  kReferenceScreenHeight;
  }
}

}  // namespace guide
