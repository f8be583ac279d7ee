#include "map/labels/user_annotation.h"

#include "device/location_services_manager.h"
#include "device/system_permissions_manager.h"
#include "engine/bridge/device.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/resources.h"
#include "engine/text/strings.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

constexpr Seconds kPollInterval = 2;
constexpr Seconds kFloorLockTime = 8;
constexpr Seconds kIsolationTime = 1;
constexpr float kSnapReach = 50;
constexpr float kHeadSize = 30;
constexpr float kHeadSizeInSelector = 20;
constexpr int kHeadQueue = 4031;
// Readings off site in a row that a marker on view sits out before it hides.
constexpr int kStraysIgnored = 1;

bool IsVisitorOnSite() {
  return SystemPermissionsManager::Instance &&
         SystemPermissionsManager::Instance->onSitePermissionsEnabled() &&
         LocationServicesManager::Instance->isUserOnsite();
}

}  // namespace

void UserAnnotation::Awake() {
  MapLabel::Awake();
  Instance = this;
  marker = node().Find("marker");
  arrow = marker->Find("arrow");
  CurrentMarkerRenderer = MarkerRenderer;
}

void UserAnnotation::Start() {
  // The marker may have woken before the floor manager.
  floorManager = FloorManager::Instance;
  MapLabel::Start();
  Material& material = ArrowMaterial();
  material.render_queue = kHeadQueue;
  material.SetFloat("_ZTest", kDepthAlways);
  defaultAnnotationTexture = material.GetTexture("_MainTex");
  followMeTexture = material.GetTexture("_FadeTex");
  followMeDetachedTexture = Resources::Load<Texture>("Materials/ic_map_marker_user_followme4");
  isHeightAnimationAllowed = true;
  if (ExploreLogic::DEBUG_MODE) LocationServicesManager::GetGPXCoordinateList();
  StartPolling();
}

void UserAnnotation::Update() {
  const FloorGroup* group = FloorSelectorMode ? floorManager->GetFloorGroup(Floor) : nullptr;
  if (!group) return;
  MoveTweener.Kill();
  node().SetPosition(group->node().position() + LastPosition);
}

void UserAnnotation::Animate() {
  MapLabel::Animate();
  marker->SetLocalPosition(Tarvelon_Camera::isTopDownDetached ? kZero : kUp * currentHeight);
  marker->SetLocalScale(Vec3(ARROW_CONSTANT_SCALE_FACTOR * currentScreenSpaceScaleFactor.x));
  if (Tarvelon_Camera::isTopDownDetached) lineRenderer->points[1] = kZero;
  StayAwake();
}

const Node* UserAnnotation::ShownBubble() const {
  return CurrentMarkerRenderer->enabled() ? marker.get() : nullptr;
}

void UserAnnotation::OnApplicationPause(bool paused) {
  if (paused) return;
  // The first fixes after a pause often name the wrong floor.
  floor_lock = true;
  After(kFloorLockTime, [this] {
    floor_lock = false;
    forceUpdatePos();
  });
}

void UserAnnotation::StartPolling() {
  StopRoutine("PollLocation");
  StartRoutine(PollLocation(), "PollLocation");
}

Routine UserAnnotation::PollLocation() {
  for (;;) {
    if (!FloorSelectorMode) Guard([this] { FollowReading(); });
    co_await Wait(kPollInterval);
  }
}

void UserAnnotation::FollowReading() {
  // The reading is judged itself, not the one before it: a reading off site is never followed.
  const GPSWaypoint reading = LocationServicesManager::Instance->lastUpdateInfo();
  if (!IsVisitorOnSite()) {
    // Positioning now and then puts a visitor far away for one reading; the marker stays where
    // the readings before it put them, and the map keeps following them there.
    const bool stray = SystemPermissionsManager::Instance &&
                       SystemPermissionsManager::Instance->onSitePermissionsEnabled() &&
                       CurrentMarkerRenderer->enabled();
    if (stray && ++strays_ <= kStraysIgnored) return;
    holds_on_site_ = false;
    return Hide();
  }
  strays_ = 0;
  holds_on_site_ = true;
  waypoint = reading;
  CurrentGPSPosition = ExploreLogic::Instance->plotGPSPoint(*waypoint);
  MoveToReading();
  if (!floor_lock) Floor = waypoint->Floor;
  if (WayfindingLogic* wayfinding = WayfindingLogic::Instance) {
    wayfinding->Floor = Floor;
    wayfinding->UpdateNavigation();
  }
  RefreshVisibilityOnFloor();
  FollowFloorChange();
}

void UserAnnotation::MoveToReading() {
  const FloorGroup* group = floorManager ? floorManager->GetFloorGroup(Floor) : nullptr;
  Vec3 target = CurrentGPSPosition;
  if (group) target.y = group->OriginalPosition.y;
  // Outdoors there is no surface to keep to, and the nearest one would pull the marker indoors.
  if (const auto snapped = waypoint->Floor == kNoFloor
                               ? std::nullopt
                               : NavMesh::Get().SamplePosition(target, kSnapReach)) {
    target = {snapped->x, target.y, snapped->z};
  }
  if (group) {
    target.y = group->WalkingHeight();
    LastPosition = target - group->node().position();
  }

  MoveTweener.Kill();
  if (!CurrentMarkerRenderer->enabled()) return node().SetPosition(target);
  // The height follows the floor itself, which may be spread or collapsed during the glide.
  const Vec3 start = node().position();
  glide_end_ = target;
  MoveTweener = Tween(*this, kPollInterval, [this, start, target](float t) {
                  Vec3 position = Lerp(start, target, t);
                  const FloorGroup* floor =
                      floorManager ? floorManager->GetFloorGroup(Floor) : nullptr;
                  if (floor) position.y = floor->WalkingHeight();
                  node().SetPosition(position);
                }).SetEase(Ease::kInOutQuad);
}

void UserAnnotation::FollowFloorChange() {
  // Where the floors are flying to decides the way to the new floor, so the change waits for
  // the first reading after they have landed.
  if (Tarvelon_Camera::Instance && Tarvelon_Camera::Instance->isAnimatingTransition) return;
  const std::optional<int> previous = std::exchange(previousFloor, Floor);
  const bool following = Tarvelon_Camera::isTopDown && !Tarvelon_Camera::isTopDownDetached;
  if (!previous || !following) return;
  // Measured against the floor on view, not the last reading: a change read while follow-me was
  // still tilting in is owed too.
  const int shown = FloorManager::FloorIsIsolated ? floorManager->currentFloor : kNoFloor;
  if (Floor == shown || (Floor != kNoFloor && !floorManager->GetFloorGroup(Floor))) return;

  if (Floor != kNoFloor && FloorManager::FloorIsIsolated) {
    const auto frame_route = [] {
      if (WayfindingLogic::Instance) WayfindingLogic::Instance->FrameRoute();
    };
    return floorManager->IsolateFloor(Floor, kIsolationTime, frame_route, false, true);
  }
  // Straight between the grounds and the floor: through the selector, the spread floors would
  // show with the visitor outside their walls. Follow-me starts again from where the visitor now
  // stands: half-way through the door the marker is above neither the grounds nor the floor.
  FinishGlide();
  const auto follow_again = [] {
    Tarvelon_Camera::Instance->DisableFollowMeMode(false);
    Tarvelon_Camera::Instance->enableFollowMeMode();
  };
  if (Floor == kNoFloor) {
    floorManager->StepOutdoors();
    return follow_again();
  }
  floorManager->StepIndoors(Floor, follow_again);
}

void UserAnnotation::FinishGlide() {
  if (!MoveTweener.running()) return;
  MoveTweener.Kill();
  Vec3 end = glide_end_;
  if (const FloorGroup* group = floorManager->GetFloorGroup(Floor)) {
    end.y = group->WalkingHeight();
    LastPosition = end - group->node().position();
  }
  node().SetPosition(end);
}

bool UserAnnotation::HoldsVisitorOnSite() const { return holds_on_site_ || IsVisitorOnSite(); }

void UserAnnotation::forceUpdatePos() {
  waypoint = LocationServicesManager::Instance->lastUpdateInfo();
  CurrentGPSPosition = ExploreLogic::Instance->plotGPSPoint(*waypoint);
  Floor = waypoint->Floor;
}

void UserAnnotation::RefreshVisibilityOnFloor() {
  if (!isHeightAnimationAllowed) return;  // not started yet
  MapLabel::RefreshVisibilityOnFloor();
  const bool on_view = (FloorSelectorMode && Floor != kNoFloor) || !floorManager ||
                       floorManager->currentFloor == Floor;
  on_view&& waypoint ? Show() : Hide();
}

void UserAnnotation::Show() {
  if (IsVisitorOnSite()) SetShown(true);
}

void UserAnnotation::SetShown(bool shown) {
  if (!lineRenderer) return;
  lineRenderer->SetEnabled(shown);
  CurrentMarkerRenderer->SetEnabled(shown);
}

void UserAnnotation::SetFloorSelectorMode(bool on) {
  if (std::exchange(FloorSelectorMode, on) == on) return;
  line->layer = Layer(on ? "Default" : "POI_Button");
  ARROW_CONSTANT_SCALE_FACTOR = on ? kHeadSizeInSelector : kHeadSize;
  CurrentMarkerRenderer->SetEnabled(false);
  CurrentMarkerRenderer = on ? StandaredMarkerRenderer : MarkerRenderer;
  RefreshVisibilityOnFloor();
}

void UserAnnotation::StartFollowMeMode() {
  Device::Get().location_service_enabled = true;
  Device::Get().compass_enabled = true;
}

void UserAnnotation::StopFollowMeMode() {
  Device::Get().compass_enabled = false;
  SetFadeTexture(defaultAnnotationTexture);
  marker->SetLocalRotation(kNoRotation);
  arrow->SetLocalRotation(kNoRotation);
}

void UserAnnotation::RotateToCompassHeading() {
  if (Tarvelon_Camera::isTopDown)
    arrow->SetRotation(LookRotation(-mainCam->forward(), mainCam->up()));
}

void UserAnnotation::FadeToGPSDot(float amount) {
  if (ArrowMaterial().HasProperty("_FadeAmount")) ArrowMaterial().SetFloat("_FadeAmount", amount);
}

void UserAnnotation::startUpdatingLocation(std::string_view text) {
  std::vector<std::string> parts = Split(text, ',');
  if (parts.size() == 2) parts.push_back(std::to_string(kNoFloor));
  if (parts.size() != 3) parts.assign(3, "");
  const auto latitude = ParseNumber<float>(parts[0]), longitude = ParseNumber<float>(parts[1]);
  const auto floor = ParseNumber<int>(parts[2]);
  if (!latitude || !longitude || !floor) return Log("Invalid location string: {}", text);

  Floor = *floor;
  waypoint = GPSWaypoint(*latitude, *longitude, Floor);
  CurrentGPSPosition = ExploreLogic::Instance->plotGPSPoint(*waypoint);
  node().SetPosition(CurrentGPSPosition);
  node().SetLocalScale(kOne);
  StartPolling();
}

void UserAnnotation::stopUpdatingLocation() {
  Tarvelon_Camera::Instance->DisableFollowMeMode(true);
  node().SetLocalScale(kZero);
  StopRoutine("PollLocation");
}

void UserAnnotation::setUserLocationError(std::string_view metres) {
  if (!ParseNumber<float>(metres)) LogError("\"{}\" is not a distance", metres);
}

}  // namespace guide
