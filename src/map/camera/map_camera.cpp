/*
 * Places the map's camera and works out what it looks at. Awake finds the partners and exposes the
 * gesture handlers, Start sets the centre and the first limits, Update drives the blur and the
 * progress bar, and LateUpdate follows the visitor's marker. The ground queries lie beneath the
 * rest: following, height limits and the boundary all start from AimPoint, which reads the node's
 * present position, so the node has to be in place before they are asked.
 */
#include "map/camera/map_camera.h"

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "map/floors/floor_manager.h"
#include "map/hints/instructional_text.h"
#include "map/hints/progress_bar.h"
#include "map/labels/user_annotation.h"
#include "map/poi_manager.h"

namespace guide {
namespace {

// A full accumulator of 1 drains in five seconds.
constexpr float kZoomOutDecayPerSecond = 0.2f;
constexpr float kTightestBoundary = 0.9f;
constexpr Seconds kBlurTime = 1;

std::optional<RayHit> CastAtGround(const Ray& ray) {
  return Raycast(ray, Layers({"Ground", "Floor_Collider"}));
}

}  // namespace

void Tarvelon_Camera::Awake() {
  Instance = self = this;
  selfC = &node();
  groundMask = Layer("Ground");
  floorManager = node().Get<FloorManager>();
  progressBar = FindComponent<ScreenSpaceProgressBar>();
  poiManager = FindComponent<POI_Manager>();
  instructionalText = FindComponent<ScreenSpaceInstructionalText>();
  originalBound = bound;
  Expose<TapGesture*>("OnTap", [this](auto* sender) { OnTap(sender); });
  Expose<TransformGesture*>("OnTransformStart", [this](auto* sender) { OnTransformStart(sender); });
  Expose<TransformGesture*>("OnTransform", [this](auto* sender) { OnTransform(sender); });
  Expose<TransformGesture*>("OnTransformComplete",
                            [this](auto* sender) { OnTransformComplete(sender); });
}

void Tarvelon_Camera::OnEnable() {
  if (floorManager)
    floorManager->OnFloorSelectorEnabled.Add(this, &Tarvelon_Camera::disableFollowMeMode);
}

void Tarvelon_Camera::OnDisable() {
  // Undoes OnEnable, so that enabling again doesn't leave two subscriptions.
  if (floorManager) floorManager->OnFloorSelectorEnabled.RemoveAll(this);
}

void Tarvelon_Camera::Start() {
  ZoomedTo(height());
  // Starts as if the ground lay at height 0; UpdateRelativeScrolls later adds the real height.
  RELATIVE_MIN_SCROLL = MIN_SCROLL;
  RELATIVE_MAX_SCROLL = MAX_SCROLL;
  const Vec3 pivot = Handle(FindNode("CameraPivot"))->position();
  // The second number is the world's z, not its y.
  bounds_center = {pivot.x, pivot.z};
  if (const Node* plane = FindNode("FloorSelectorCollider")) {
    FloorSelectorCollider = plane->Get<Collider>();
  }
  if (const Node* marker = FindNode("LineMarker")) userAnnotation = marker->Get<UserAnnotation>();
  isTopDown = isTopDownDetached = false;
}

void Tarvelon_Camera::Update() {
  if (FloorSelectorEffect && FloorSelectorEffect->enabled()) {
    // The floor in focus reaches well past the selector's plane, and all of it is to be sharp.
    constexpr float kSharpShare = 1.18f, kFalloffShare = 0.15f;
    // At a distance of 100 the focus lies at 118 with a falloff of 15.
    const float distance = glm::distance(node().position(), GroundHitLocation(true));
    FloorSelectorEffect->focus_distance = distance * kSharpShare;
    FloorSelectorEffect->falloff = distance * kFalloffShare;
  }
  // During a pinch the accumulator neither drains nor reaches the bar from here.
  if (pinchStarted || !progressBar) return;
  floorViewZoomOutAccumulator =
      Clamp01(floorViewZoomOutAccumulator - kZoomOutDecayPerSecond * Time::Delta());
  const bool indoors = FloorManager::FloorSelectorEnabled || FloorManager::FloorIsIsolated;
  const bool read = instructionalText && instructionalText->CurrentTextHasBeenRead();
  // Outdoors the bar has no hint to carry, whether or not the last one was read.
  progressBar->SetProgress(floorViewZoomOutAccumulator,
                           indoors && (!read || floorViewZoomOutAccumulator > 0),
                           read || (!indoors && !isAnimatingTransition));
}

void Tarvelon_Camera::LateUpdate() {
  if (Node* head = userAnnotation ? userAnnotation->node().Find("marker") : nullptr) {
    // Following rests during a flight to or from the selector, since both would set the camera's
    // position.
    if (isFollowMeModeActive && !IsFlyingToOrFromSelector()) {
      node().SetPosition(GetPositionToCenterCameraOnTerrainPoint(head->position()));
    }
    // Turns the marker's head against the camera's look, so it stays flat to the screen from every
    // side.
    head->SetRotation(LookRotation(-node().forward(), node().up()));
    userAnnotation->RotateToCompassHeading();
  }
  // Comes after the follow move so that this counts as well. Labels are woken only if the camera's
  // matrix differs from the one at the last LateUpdate.
  if (std::exchange(last_view_, node().world_matrix()) != node().world_matrix()) {
    MapLabel::WakeLabelsOnShow();
  }
}

Vec3 Tarvelon_Camera::GroundHitLocation(bool useFloorSelectorCollider) const {
  const Ray look{node().position(), node().forward()};
  if (!useFloorSelectorCollider) return PointOf(CastAtGround(look));
  return FloorSelectorCollider ? PointOf(FloorSelectorCollider->Raycast(look)) : kZero;
}

Vec3 Tarvelon_Camera::ScreenPointGroundCollisionLocation(Vec2 screenPoint) const {
  const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
  if (!FloorManager::FloorSelectorEnabled) return PointOf(CastAtGround(ray));
  return FloorSelectorCollider ? PointOf(FloorSelectorCollider->Raycast(ray)) : kZero;
}

// Where the cast misses, the ray is met with a level plane at the current floor's walking height,
// or at 0 without a floor.
Vec3 Tarvelon_Camera::GroundAlong(const Ray& ray) const {
  if (const auto hit = CastAtGround(ray)) return hit->point;
  const FloorGroup* floor =
      floorManager ? floorManager->GetFloorGroup(floorManager->currentFloor) : nullptr;
  // From height 50 to a floor at 10 with a direction y of -0.5, the distance is (10 - 50) / -0.5 =
  // 80.
  const float distance = ((floor ? floor->WalkingHeight() : 0) - ray.origin.y) / ray.direction.y;
  // A level ray divides by zero and one that points away gives a negative distance; both end as
  // kZero.
  return distance > 0 && std::isfinite(distance) ? ray.At(distance) : kZero;
}

Vec3 Tarvelon_Camera::AimPoint() const {
  return GroundAlong({node().position(), node().forward()});
}

Vec3 Tarvelon_Camera::GroundUnder(Vec2 screenPoint) const {
  if (FloorManager::FloorSelectorEnabled) return ScreenPointGroundCollisionLocation(screenPoint);
  return GroundAlong(Camera::Main()->ScreenPointToRay(screenPoint));
}

// Ground at 5 lifts both limits by 5, so the camera keeps its clearance over raised floors.
void Tarvelon_Camera::UpdateRelativeScrolls() {
  const float ground = AimPoint().y;
  RELATIVE_MIN_SCROLL = ground + MIN_SCROLL;
  RELATIVE_MAX_SCROLL = ground + (FloorManager::FloorIsIsolated ? MAX_SCROLL_INDOORS : MAX_SCROLL);
}

// Measured against the plain limits, not the relative ones; equal limits give 0 instead of a
// division by zero.
void Tarvelon_Camera::ZoomedTo(float zoomHeight) {
  const float range = MAX_SCROLL - MIN_SCROLL;
  ZOOM_PERCENT = range == 0 ? 0 : Clamp01((zoomHeight - MIN_SCROLL) / range);
}

// Signed against the look: from height 100 to 60 with a descent of -0.5 it is -80, and
// ClampCameraToHeightAlongLook, which subtracts, moves 80 forward. A nearly level look gives 0 and
// leaves the camera where it is.
float Tarvelon_Camera::DistanceToXZPlaneAtHeight(float heightValue) const {
  constexpr float kLevel = 1e-4f;
  const float descent = node().forward().y;
  return std::abs(descent) < kLevel ? 0 : (height() - heightValue) / descent;
}

void Tarvelon_Camera::ClampCameraToHeightAlongLook(float heightValue) {
  node().SetPosition(node().position() - node().forward() * DistanceToXZPlaneAtHeight(heightValue));
}

Vec3 Tarvelon_Camera::GetBoundaryConstrainedCameraPosition(Vec3 pos) {
  // AimPoint below reads the node, so it has to stand at `pos` first. The constrained position is
  // only returned; the caller has to apply it.
  node().SetPosition(pos);
  if (FloorManager::FloorSelectorEnabled) {
    const float lowest = floorManager->FloorSelectorMinScrollHeight;
    return {pos.x,
            pos.y < lowest ? lowest : std::min(pos.y, floorManager->FloorSelectorMaxScrollHeight),
            pos.z};
  }
  const float range = RELATIVE_MAX_SCROLL - RELATIVE_MIN_SCROLL;
  // 0 at the lowest height and 1 at the highest. With a radius of 100, the reach is 90 at half
  // height and 95 at 0.95.
  const float relative_height = range == 0 ? 1 : 1 - (RELATIVE_MAX_SCROLL - pos.y) / range;
  const float reach = radius * std::max(relative_height, kTightestBoundary);
  const Vec3 aim = AimPoint();
  const Vec3 inward{bounds_center.x - aim.x, 0, bounds_center.y - aim.z};
  // An aim 120 from the centre with a reach of 90 moves the camera 30 inward; within reach nothing
  // moves. The height stays, as `inward` is level.
  return pos + Normalized(inward) * std::max(glm::length(inward) - reach, 0.0f);
}

Vec3 Tarvelon_Camera::GetPositionToCenterCameraOnTerrainPoint(Vec3 p,
                                                              std::optional<float> atHeight) const {
  // Shifts the camera by the way from its aim to `p`, so its turn stays: at x 10 and aiming at x
  // 30, a `p` at x 50 puts it at x 30. The height is then set separately.
  Vec3 position = node().position() + p - AimPoint();
  position.y = atHeight.value_or(height());
  return position;
}

void Tarvelon_Camera::EnableFloorSelectorEffect() {
  if (!FloorSelectorEffect) return;
  DepthOfField& effect = *FloorSelectorEffect;
  // Remembered only once: a later call may come while the aperture is still growing, and would
  // take a partial value for the full one.
  if (!full_aperture_) full_aperture_ = effect.aperture;
  effect.aperture = 0;
  effect.SetEnabled(true);
  TweenValue(effect, 0.0f, *full_aperture_, kBlurTime,
             [&effect](float value) { effect.aperture = value; });
}

void Tarvelon_Camera::DisableFloorSelectorEffect() {
  if (FloorSelectorEffect) FloorSelectorEffect->SetEnabled(false);
}

void Tarvelon_Camera::transitionToFloorSelector() { floorManager->ToggleFloorSelector(); }

void Tarvelon_Camera::transitionExterior() {
  transitionToFloorSelector();
  if (progressBar) progressBar->SetProgress(0, false, true);
}

// Transitions with an isolated floor don't count, so following goes on through them.
bool Tarvelon_Camera::IsFlyingToOrFromSelector() const {
  return isAnimatingTransition && !FloorManager::FloorIsIsolated;
}

}  // namespace guide
