/*
 * Brings the camera to galleries, works and whole floors, passes state changes to single labels,
 * and switches the labels in and out of a tour. Centring runs as a chain of callbacks: leave
 * follow-me, change floor, frame the target, wait until FloorManager reports that floor, then open
 * the gallery. A MapRequest made at the start is asked again at the later steps, so an older press
 * gives up once a newer one exists. The tour methods share TourModeEnabled and TourPoiList.
 */
#include "engine/text/strings.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"
#include "map/map_request.h"
#include "model/mobile_map_interface.h"
#include "screens/nearby/zone_carousel.h"

namespace guide {
namespace {

constexpr Seconds kPauseBeforeCentring = 0.5f;
// The grounds rise back a while after the camera has left the spread floors; floors that show
// another floor even then were taken by something else, and nothing is opened over them.
constexpr Seconds kFloorSettling = 5;

// Text that is no number is logged and yields nothing, so FindPoi returns null and BeginTourMode
// skips the piece.
std::optional<int> ParseId(std::string_view text) {
  const auto id = ParseNumber<int>(text);
  if (!id) LogError("\"{}\" is not the id of a point of interest", text);
  return id;
}

void LogNotFound() { Log("Did not find the requested POI to be centered on."); }

// Following the visitor would take the camera straight back from the place, and a way into
// follow-me still under way is older than this press.
void LeaveTheMapTo(Tarvelon_Camera& camera) {
  camera.detatchFromFollowMeMode();
  camera.AbandonFollowMeEntry();
}

}  // namespace

// Without the carousel nothing covers the map, and the whole screen counts as free.
Box2 ExploreLogic::FreeView() {
  const auto carousel = UINearbyArtworkScreen::Instance;
  return carousel ? carousel->FreeView() : Box2{Vec2(0), Screen().size()};
}

void ExploreLogic::FrameFloor(int floor, Box2 area, Action finishedCallback) {
  const Handle<Tarvelon_Camera> camera = Tarvelon_Camera::Instance;
  const FloorGroup* group =
      FloorManager::Instance ? FloorManager::Instance->GetFloorGroup(floor) : nullptr;
  const auto volume = group ? group->VolumeBounds() : std::nullopt;
  // A missing camera, manager, group or volume ends the same way: the camera stays put and the
  // callback runs at once, so a caller that waits for it can go on.
  if (!camera || !volume) return RunIfSet(finishedCallback);
  // All eight corners are needed: seen at an angle, two opposite ones would not enclose the floor
  // on the screen.
  std::vector<Vec3> corners;
  for (const float x : {volume->min.x, volume->max.x}) {
    for (const float y : {volume->min.y, volume->max.y}) {
      for (const float z : {volume->min.z, volume->max.z}) corners.emplace_back(x, y, z);
    }
  }
  camera->FramePoints(corners, area, std::move(finishedCallback));
}

POILabel* ExploreLogic::getPOIByID(int poi_id) const {
  for (POILabel* label : poiList) {
    // A label that was destroyed elsewhere leaves an empty handle in the list, hence the null
    // check.
    if (label && label->poi_id == poi_id) return label;
  }
  return nullptr;
}

POILabel* ExploreLogic::FindPoi(std::string_view poiId) const {
  const auto id = ParseId(poiId);
  return id ? getPOIByID(*id) : nullptr;
}

void ExploreLogic::TemporarilyDisableExpandedPoi() {
  ForEachLabel(poiList, [](POILabel& label) {
    if (label.isSelected) label.CollapseTemporarily();
  });
}

bool ExploreLogic::IsPoiDisabled() const {
  return std::ranges::any_of(poiList,
                             [](POILabel* label) { return label && label->TemporarilyDisabled; });
}

// Clears only the flag that IsPoiDisabled reads; it does not expand a label again.
void ExploreLogic::ReenableAllPois() {
  ForEachLabel(poiList, [](POILabel& label) { label.TemporarilyDisabled = false; });
}

void ExploreLogic::SetPoiNearby(std::string_view poiId) {
  if (POILabel* label = FindPoi(poiId)) label->SetPoiNearby();
}

void ExploreLogic::SetPoiAway(std::string_view poiId) {
  if (POILabel* label = FindPoi(poiId)) label->SetPoiAway();
}

void ExploreLogic::SetPoiVisited(std::string_view poiId) {
  if (POILabel* label = FindPoi(poiId)) label->SetVisited();
}

void ExploreLogic::SetPoiUnvisited(std::string_view poiId) {
  if (POILabel* label = FindPoi(poiId)) label->SetUnvisited();
}

void ExploreLogic::CenterOnZone(int zoneId) {
  const auto found = std::ranges::find_if(
      zoneList, [zoneId](ZoneLabel* label) { return label && label->Id == zoneId; });
  const Handle<Tarvelon_Camera> camera = Tarvelon_Camera::Instance;
  if (found == zoneList.end() || !camera) return LogNotFound();

  ZoneLabel* zone = *found;
  LeaveTheMapTo(*camera);
  // A newer press wins over showing the gallery: the landing asks whether it has come since.
  const MapRequest request = MapRequest::Make();
  // Runs last, after the flight and the wait for the floor. A gallery that is already activated is
  // not tapped again.
  const Action open = WhileAlive(zone, [zone, request] {
    if (!zone->activated && request.IsNewest()) zone->onTap();
  });
  // The floor change and the pause leave time for a newer press, so the request is checked before
  // the camera moves as well as before the gallery opens.
  const Action centre = WhileAlive(zone, [=, this] {
    if (request.IsNewest()) FrameZone(*zone, WhenFloorShows(zone->Floor, open));
  });
  StartRoutine(
      camera->TransitionToFloor(zone->Floor, [=, this] { After(kPauseBeforeCentring, centre); }));
}

void ExploreLogic::CenterOnPOI(std::string_view poiId) {
  POILabel* label = FindPoi(poiId);
  const Handle<Tarvelon_Camera> camera = Tarvelon_Camera::Instance;
  if (!label || !camera) return LogNotFound();
  LeaveTheMapTo(*camera);
  const MapRequest request = MapRequest::Make();
  // The work lands as a tap on its card leaves it: its gallery open, with the work's card in
  // front and its bubble lit.
  const Action open = WhileAlive(label, [label, request] {
    ZoneLabel* zone = label->Zone.get();
    const auto carousel = UINearbyArtworkScreen::Instance;
    // A work without a gallery, or a map without the carousel, is still framed by the camera, but
    // nothing opens.
    if (!request.IsNewest() || !zone || !carousel) return;
    if (!zone->activated) zone->onTap();
    // Opening the gallery may already have brought this card to the front, so the carousel scrolls
    // only if another one is highlighted.
    if (carousel->GetHighlightedPointOfInterest() != label->PointOfInterest) {
      carousel->ScrollToPointOfInterest(*label);
    }
  });
  const Action centre = WhileAlive(label, [=, this] {
    if (!request.IsNewest()) return;
    // The position is read here, after the floor transition, and not at the press, because floors
    // can move in between.
    const Vec3 point = label->node().position();
    camera->FramePoints({&point, 1}, FreeView(), WhenFloorShows(label->Floor, open));
  });
  StartRoutine(camera->TransitionToFloor(label->Floor, centre));
}

// Running the returned action only starts the wait and returns at once. Nothing happens if this
// component is gone by then.
Action ExploreLogic::WhenFloorShows(int floor, Action act) {
  return WhileAlive(this, [=, this] { StartRoutine(AwaitFloor(floor, act)); });
}

Routine ExploreLogic::AwaitFloor(int floor, Action act) {
  // The floor is compared before the first wait, so `act` runs without delay if it already shows.
  // After that there is one look per frame for up to 5 seconds, and the manager is fetched anew
  // each time because it may vanish meanwhile.
  for (const double until = Time::Now() + kFloorSettling; Time::Now() < until;) {
    const FloorManager* floors = FloorManager::Instance;
    if (!floors) co_return;
    if (floors->currentFloor == floor) co_return act();
    co_await NextFrame();
  }
}

// Without a camera this returns before the callback is used, unlike FrameFloor, which still runs
// it.
void ExploreLogic::FrameZone(const ZoneLabel& zone, Action finishedCallback) {
  const Handle<Tarvelon_Camera> camera = Tarvelon_Camera::Instance;
  if (!camera) return;
  camera->detatchFromFollowMeMode();
  // The works come first; the room's outline shows too where the camera can rise high enough.
  std::vector<Vec3> works, outline;
  for (const Handle<POILabel>& poi : zone.PoiLabels()) {
    if (poi && poi->waypoint) works.push_back(plotGPSPoint(*poi->waypoint));
  }
  const auto index = MobileMapInterface::Instance;
  if (const ZonePtr record = index ? index->GetZoneById(zone.Id) : nullptr) {
    for (const QvxLatLng& corner : record->points) {
      outline.push_back(plotGPSPoint(corner.latitude, corner.longitude, true));
    }
  }
  // With neither works nor an outline the label's own place stands in, so the camera gets at least
  // one point.
  if (works.empty() && outline.empty()) works.push_back(zone.node().position());
  camera->FramePoints(works, FreeView(), std::move(finishedCallback), outline);
}

void ExploreLogic::BeginTourMode(std::string tourPois) {
  // A second call during a tour is ignored together with its list; ExitTourMode has to come first.
  if (std::exchange(TourModeEnabled, true)) return;
  TourPoiList.clear();
  // "12, 7" becomes "12,7" and then the ids 12 and 7.
  std::erase(tourPois, ' ');
  for (const std::string& piece : Split(tourPois, ',')) {
    if (const auto id = ParseId(piece)) TourPoiList.push_back(*id);
  }
  ShowOnlyTourPois();
}

void ExploreLogic::ShowOnlyTourPois() {
  ForEachLabel(poiList, [](POILabel& label) {
    if (std::ranges::count(TourPoiList, label.poi_id) > 0) {
      label.FlagForTour();
      label.Show();
    } else {
      label.UnflagForTour();
      label.Hide();
    }
  });
  ReleaseZonesFromTour();
}

// Counts as tour mode too: ExitTourMode ends it, and BeginTourMode does nothing while it lasts.
// TourPoiList is not consulted, as each work is flagged.
void ExploreLogic::ShowPOIsOnly() {
  if (std::exchange(TourModeEnabled, true)) return;
  ForEachLabel(poiList, [](POILabel& label) {
    label.FlagForTour();
    label.Show();
  });
  ReleaseZonesFromTour();
}

void ExploreLogic::ReleaseZonesFromTour() {
  ForEachLabel(zoneList, [](ZoneLabel& label) {
    label.RefreshVisibilityOnFloor();
    label.UnFlagForTour();
  });
}

void ExploreLogic::ExitTourMode() {
  if (std::exchange(TourModeEnabled, false)) ShowAllPoisAndZones();
}

// Labels that the tour hid return through a refresh and not through Show, which leaves it to each
// label whether it appears.
void ExploreLogic::ShowAllPoisAndZones() {
  ForEachLabel(poiList, [](POILabel& label) {
    label.UnflagForTour();
    label.RefreshVisibilityOnFloor();
  });
  ForEachLabel(zoneList, [](ZoneLabel& label) {
    label.UnFlagForTour();
    label.RefreshVisibilityOnFloor();
  });
}

}  // namespace guide
