/*
 * Leads the visitor to a target and keeps the route current as they move. NavigateToPoint sets the
 * agent down at the visitor's place, starts navigation mode, has the path built and drawn, and
 * announces the first thing to do. UpdateNavigation then waits outdoors, follows the link
 * underfoot, or starts a new route once the visitor has moved far enough. PathTarget marks a
 * wanted route and may be set while currentPath is empty; Pause moves it to paused_target_ for
 * Resume to pick up.
 */
#include "wayfinding/wayfinding_logic.h"

#include "core/messenger.h"
#include "engine/bridge/device.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/poi_label.h"
#include "map/labels/user_annotation.h"
#include "map/labels/zone_label.h"
#include "model/geo.h"
#include "model/mobile_map_interface.h"
#include "screens/nearby/zone_carousel.h"

namespace guide {
namespace {

// The first two limit how far from the visitor and from the destination walkable surface is
// sought. The third is how far the visitor may stray from the last start before the route is
// renewed.
constexpr float kStartReach = 100;
constexpr float kDestinationReach = 20;
constexpr float kRerouteDistance = 3;
// Half a flight of stairs' width; the walkable surface reaches a link's ends as far.
constexpr float kLinkHalfWidth = 5;
constexpr int kFramingTurns = 8;
constexpr float kPreferredCost = 1;
constexpr float kAvoidedCost = 999;

ExploreLogic& Labels() { return *ExploreLogic::Instance; }

std::optional<Vec3> OnRestingFloor(Vec3 point, int floor) {
  const FloorGroup* group = FloorManager::Instance->GetFloorGroup(floor);
  if (!group) return std::nullopt;
  // Takes the floor's original collider height, as a floor on show may be raised. A number without
  // a floor group gives no point, which UpdateNavigation treats as being outdoors.
  return Vec3(point.x, group->OriginalFloorColliderPosition.y, point.z);
}

int FloorAtHeight(float height) {
  const auto gap = [height](FloorGroup* group) {
    return std::abs(group->OriginalFloorColliderPosition.y - height);
  };
  // The nearest floor wins: with floors at 0 and 100, a height of 60 is 60 from one and 40 from
  // the other, so it belongs to the upper. There must be at least one floor group.
  return std::ranges::min(FloorManager::Instance->GetFloorGroups(), {}, gap)->Position;
}

std::string FloorTitle(int floor) {
  if (const GuidePtr& guide = MobileMapInterface::CMS) {
    const auto record = std::ranges::find(guide->floors, floor, &QvxFloor::afc);
    if (record != guide->floors.end() && !record->Name().empty()) return record->Name();
  }
  return WayfindingInstruction::getFloorString(floor);
}

void EndAtFirstCornerInside(std::vector<NavCorner>& corners, const std::vector<QvxLatLng>& area) {
  std::vector<Vec2> polygon;
  for (const QvxLatLng& point : area) {
    const Vec3 plotted = Labels().plotGPSPoint(point.latitude, point.longitude, true);
    polygon.emplace_back(plotted.x, plotted.z);
  }
  // Sought from the end, so a path that crosses the area, leaves and comes back is cut at its last
  // way in.
  const auto last_outside =
      std::find_if(corners.rbegin(), corners.rend(), [&](const NavCorner& corner) {
        return !IsPointInPolygon4(polygon, {corner.position.x, corner.position.z});
      });
  if (last_outside != corners.rend() && last_outside != corners.rbegin()) {
    // base() is the corner after the last one outside. With corners out, out, in, in, it is the
    // third, which is kept, and the fourth goes. A path wholly inside, or one that ends outside,
    // stays whole.
    corners.erase(last_outside.base() + 1, corners.end());
  }
}

// Seen from above: the point lies beside the link, between its ends, or a lift's shaft holds it.
bool IsOnLink(Vec3 point, Vec3 entry, Vec3 exit) {
  const Vec2 p{point.x, point.z}, a{entry.x, entry.z}, b{exit.x, exit.z};
  const float length = glm::dot(b - a, b - a);
  // length is squared, so along runs from 0 at the entry to 1 at the exit. On a link from (0, 0)
  // to (10, 0), the point (4, 3) has along 0.4 and lies 3 away, so it is on the link; (12, 0) has
  // 1.2 and is not. A lift seen from above has length 0, and just the distance from its entry
  // counts.
  const float along = length > 0 ? glm::dot(p - a, b - a) / length : 0;
  return along >= 0 && along <= 1 && glm::distance(p, a + (b - a) * along) <= kLinkHalfWidth;
}

}  // namespace

void WayfindingLogic::Awake() {
  Instance = this;
  Messenger<bool>::AddListener(MessengerMessageType::UIExitNavigation,
                               {this, &WayfindingLogic::EndNavigationMode});
  // Resume does nothing when no route was paused, so a route already running is framed by the
  // second call.
  Messenger<bool>::AddListener(MessengerMessageType::EnableFollowMeMode, {this, [this](bool) {
                                                                            Resume();
                                                                            FrameRoute();
                                                                          }});
  Messenger<bool>::AddListener(MessengerMessageType::ShowOnMapTriggered,
                               {this, [this](bool) { Pause(); }});
}

void WayfindingLogic::Pause() {
  // Returning here also keeps a target that was paused earlier.
  if (!PathTarget) return;
  // The gallery shows as it would without a route: its labels, its cards, no banner.
  PoiPtr target = PathTarget;
  // This clears PathTarget, which is why the target is held in a local first.
  EndNavigationMode(false);
  paused_target_ = std::move(target);
}

void WayfindingLogic::Resume() {
  const PoiPtr target = paused_target_;
  // NavigateToPoint forgets the paused target at once. Putting it back on failure lets a later
  // Resume try again.
  if (target && !NavigateToPoint(target)) paused_target_ = target;
}

void WayfindingLogic::FrameRoute() const {
  const Tarvelon_Camera* camera = Tarvelon_Camera::Instance;
  const auto carousel = UINearbyArtworkScreen::Instance;
  if (!camera || !camera->isFollowMeModeActive || !carousel || currentPath.empty()) return;
  // A floor on its way in is framed once it is there.
  if (camera->isAnimatingTransition || FloorManager::Instance->currentFloor != Floor) return;
  // The camera keeps the visitor in the middle and turns with the compass, so the route's part on
  // their floor is framed turned every way about them, in the free view's square around the middle.
  const auto* marker = node().Get<UserAnnotation>();
  Vec3 here = marker ? marker->Destination() : node().position();
  // The floor as it stands, which may be raised; the marker keeps its old floor's height a while.
  if (const FloorGroup* shown = FloorManager::Instance->GetFloorGroup(Floor)) {
    here.y = shown->WalkingHeight();
  }
  std::vector<Vec3> points;
  for (const WayfindingPoint& point : currentPath) {
    if (point.floor != Floor) continue;
    const Vec3 offset{point.position.x - here.x, 0, point.position.z - here.z};
    // Eight copies at steps of 45 degrees mark out a ring about the visitor, so the point stays in
    // view as the map turns.
    for (int turn = 0; turn < kFramingTurns; ++turn) {
      points.push_back(here + AngleAxis(turn * 360.0f / kFramingTurns, kUp) * offset);
    }
  }
  const Box2 free = carousel->FreeView();
  const Vec2 middle = Screen().size() / 2.0f;
  // The tighter side sets the square. On a 1000 by 2000 screen with a free view from (0, 400) to
  // (1000, 1800), room is (500, 600) and reach 500, which frames (0, 500) to (1000, 1500). The
  // floor of 1 keeps the box from turning inside out when the middle is not in the free view.
  const Vec2 room = glm::min(middle - free.min, free.max - middle);
  const float reach = std::max(std::min(room.x, room.y), 1.0f);
  Tarvelon_Camera::Instance->FramePoints(points, {middle - reach, middle + reach});
}

// Reprices the links for later paths and keeps the choice for BuildRoute, which falls back on it
// for floor changes over no known link. The route already drawn stays as it is.
void WayfindingLogic::setFloorTraversal(FloorTraversal t) {
  floorTraversal = t;
  const auto index = static_cast<size_t>(t);
  const std::string_view preferred =
      index < std::size(kTraversalNames) ? kTraversalNames[index] : "";
  for (const std::string& area : NavMesh::Get().link_areas()) {
    // Other ways are made dear rather than closed, so they can still serve where the preferred one
    // does not lead.
    NavMesh::Get().SetLinkCost(area, area == preferred ? kPreferredCost : kAvoidedCost);
  }
}

bool WayfindingLogic::GetMapMatchedPosition(Vec3& location) const {
  const auto matched = NavMesh::Get().SamplePosition(location, kStartReach);
  // The caller's position changes only on success.
  if (matched) location = *matched;
  return matched.has_value();
}

std::optional<Vec3> WayfindingLogic::StartAtRest() const {
  // A new reading sets the marker gliding there; the route starts from the reading, not the glide.
  const auto* marker = node().Get<UserAnnotation>();
  return OnRestingFloor(marker ? marker->Destination() : node().position(), Floor);
}

bool WayfindingLogic::PlaceAgent() {
  std::optional<Vec3> start = StartAtRest();
  if (!start) return false;
  // Made on first use, then moved to the new start for each later route.
  if (!agent) {
    AgentGO = &CreateNode("NavMeshAgent");
    agent = AgentGO->Add<NavAgent>();
    agent->height = 1;
  }
  if (!GetMapMatchedPosition(*start)) return false;
  agent->node().SetPosition(*start);
  lastPos = *start;
  return true;
}

// False means that no route was begun, for want of a target or a walkable start, and a running one
// is left as it was. A path that cannot be found still gives true: the mode has started, and
// UpdateNavigation tries again as the visitor moves.
bool WayfindingLogic::NavigateToPoint(PoiPtr end) {
  paused_target_ = nullptr;
  if (!end || !PlaceAgent()) return false;
  // Those told that a route starts may ask whether one runs.
  PathTarget = end;
  StartNavigationMode(false);
  const Instructions instructions = navigateToPOI(std::move(end));
  // An empty path has no first floor to look up below.
  if (currentPath.empty()) return true;

  // The first instruction only says where the route starts, unless it is the floor's only one.
  const auto& steps = instructions.at(currentPath[0].floor);
  const Vec3 facing = Labels().DirectionOfBearing(Device::Get().CompassHeading());
  // direction points back from the next corner, so it is negated to give the way ahead.
  const std::string text = FacingHint(facing, -currentPath[0].direction) +
                           steps[std::min<size_t>(1, steps.size() - 1)].instruction;
  // Every new route is announced, even in the same words.
  announced_.clear();
  Announce(text);
  FrameRoute();
  return true;
}

bool WayfindingLogic::CanReach(const QvxPointOfInterest& poi) {
  if (!poi.point || !ExploreLogic::Instance || !FloorManager::Instance) return false;
  const auto destination = OnRestingFloor(
      Labels().plotGPSPoint(poi.point->latitude, poi.point->longitude, true), poi.FloorNumber());
  // Asks for walkable surface near the point and computes no path, so true does not promise a
  // route.
  return destination && NavMesh::Get().SamplePosition(*destination, kDestinationReach);
}

Instructions WayfindingLogic::navigateToPOI(PoiPtr poi) {
  // Set before the path is built, since getPathInstructions takes the destination's title from it.
  PathTarget = std::move(poi);
  const QvxLatLng point = PathTarget->point.value_or(QvxLatLng{});
  return navigateToPoint(point.latitude, point.longitude,
                         PathTarget->point ? PathTarget->FloorNumber() : kNoFloor);
}

// Draws the path but leaves PathTarget alone, so this call by itself does not make
// UpdateNavigation renew it. The steps go to the log, not to the banner.
void WayfindingLogic::navigateToPOI(int poi_id) {
  const POILabel* label = Labels().getPOIByID(poi_id);
  if (!label || !label->waypoint) return;
  const GPSWaypoint target = *label->waypoint;
  for (const auto& [floor, steps] :
       navigateToPoint(target.Latitude, target.Longitude, target.Floor)) {
    for (const WayfindingInstruction& step : steps) Log("{}: {}", floor, step.instruction);
  }
}

Instructions WayfindingLogic::navigateToPoint(float latitude, float longitude, int floor,
                                              const std::vector<QvxLatLng>& area) {
  // Done first, so the old line and markers are gone even when no new path is found.
  clearPath();
  const auto destination = OnRestingFloor(Labels().plotGPSPoint(latitude, longitude, true), floor);
  if (destination && (agent || PlaceAgent())) {
    buildWayfindingPath(
        NavMesh::Get().SamplePosition(*destination, kDestinationReach).value_or(*destination),
        area);
  }
  if (currentPath.empty()) Log("Wayfinding - Partial Path");
  HasPath = true;
  drawPath();
  return getPathInstructions();
}

void WayfindingLogic::buildWayfindingPath(Vec3 destination, const std::vector<QvxLatLng>& area) {
  navPath = agent->CalculatePath(destination);
  // Cut before BuildRoute, so that the last corner kept becomes the End point and gets its marker.
  if (!area.empty()) EndAtFirstCornerInside(navPath, area);
  currentPath = BuildRoute(navPath, FloorAtHeight, floorTraversal);
  PlaceMarkers();
}

Instructions WayfindingLogic::getPathInstructions() const {
  return DescribeRoute(currentPath, PathTarget ? PathTarget->FirstTitle() : "your destination",
                       FloorTitle);
}

void WayfindingLogic::UpdateNavigation() {
  if (!PathTarget) return;
  const auto start = StartAtRest();
  if (!start) return WaitOutdoors();
  const std::optional<size_t> link = LinkUnderfoot();
  // Tested before the distance, as a visitor on the stairs soon moves more than 3 and would be
  // given a new route halfway up.
  if (link) return FollowLink(*link);
  // The link is forgotten before drawPath runs, which would otherwise shorten the line to it
  // again.
  if (std::exchange(link_underfoot_, std::nullopt)) drawPath();
  // Coming in from outdoors sets renew_, which forces a new route even within 3 of the last start.
  if (!renew_ && glm::distance(lastPos, *start) <= kRerouteDistance) return;
  renew_ = false;
  NavigateToPoint(PathTarget);
}

std::optional<size_t> WayfindingLogic::LinkUnderfoot() const {
  // Mid-flight the positioning still names the floor that the visitor left; the surface nearest
  // the reading lies beside the stairwell, and a route from there would lead back to its end.
  const auto* marker = node().Get<UserAnnotation>();
  const Vec3 reading = marker ? marker->CurrentGPSPosition : node().position();
  // Written with i + 1, as size() - 1 would wrap around on an empty path.
  for (size_t i = 0; i + 1 < currentPath.size(); ++i) {
    const WayfindingPoint& entry = currentPath[i];
    if (entry.floor != Floor || !EnteredAt(entry.type)) continue;
    if (IsOnLink(reading, entry.position, currentPath[i + 1].position)) return i;
  }
  return std::nullopt;
}

void WayfindingLogic::FollowLink(size_t entry) {
  const WayfindingPoint& from = currentPath[entry];
  const WayfindingPoint& to = currentPath[entry + 1];
  const Instructions instructions = getPathInstructions();
  const auto& steps = instructions.at(from.floor);
  // Searched from the end, so of several steps of this type on the floor the last is taken.
  const auto step = std::ranges::find(steps.rbegin(), steps.rend(), from.type,
                                      &WayfindingInstruction::instruction_type);
  if (step == steps.rend()) return;
  const Vec3 facing = Labels().DirectionOfBearing(Device::Get().CompassHeading());
  Announce(FacingHint(facing, to.position - from.position) + step->instruction);

  // Redraws only on stepping onto another link, and stores its number first because drawPath reads
  // it.
  if (std::exchange(link_underfoot_, entry) != entry) drawPath();
}

void WayfindingLogic::WaitOutdoors() {
  renew_ = true;
  if (currentPath.empty()) return;
  const Instructions instructions = getPathInstructions();
  // The last point is typed End and has a wording, so its floor is in the map and the last step
  // there is the arrival.
  Announce(instructions.at(currentPath.back().floor).back().instruction);
}

void WayfindingLogic::Announce(const std::string& text) {
  // Callers may repeat themselves at each update; the banner hears only of a change. Emptying
  // announced_ lets the same words through again.
  if (text == announced_) return;
  announced_ = text;
  Messenger<std::string>::Broadcast(MessengerMessageType::NavigationInstruction, text);
}

void WayfindingLogic::StartNavigationMode(bool) {
  Labels().hideAdminPOIs();
  Labels().hideAllAdHocPois();
  Labels().hidePointsOfInterest();
  Labels().hideLabels();
  Messenger<bool>::Broadcast(MessengerMessageType::NavigationModeEnabled, false);
}

void WayfindingLogic::EndNavigationMode(bool) {
  // Cleared before the broadcast, so a listener that asks finds no route running. paused_target_
  // is left alone.
  PathTarget = nullptr;
  renew_ = false;
  announced_.clear();
  clearPath();
  // The carousel closed when the route began, so the labels come back with no zone open.
  ZoneLabel::DeactivateAllZones();
  Labels().showPointsOfInterest();
  Labels().showLabels();
  Messenger<bool>::Broadcast(MessengerMessageType::NavigationModeDisabled, false);
}

void WayfindingLogic::clearPath() {
  Labels().showAdminPOIs();
  Labels().showAllAdHocPois();
  Labels().clearNavPOIs();
  // Emptied before drawPath, which then just removes the old segments and drops the line that
  // LateUpdate moves. PathTarget stays, because a renewed route passes through here too.
  currentPath.clear();
  link_underfoot_.reset();
  drawPath();
  HasPath = false;
}

}  // namespace guide
