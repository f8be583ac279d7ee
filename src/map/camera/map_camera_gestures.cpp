/*
 * Turns swipes, twists and pinches into camera movement. A gesture's start takes an anchor, the
 * world point under the fingers, and later events shift the camera so that this point comes back
 * under them. While a transition runs, the anchor is zeroed, which makes the next event after it
 * take a new one. In the floor selector a swipe scrolls only up and down, and a pinch fills a
 * progress bar instead of moving the camera. The start handler must run first, since it also
 * refreshes the height limits that a pinch is held to.
 */
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"
#include "map/hints/instructional_text.h"
#include "map/hints/progress_bar.h"
#include "map/labels/zone_label.h"
#include "map/map_request.h"
#include "map/poi_manager.h"

namespace guide {
namespace {

using Type = TransformGesture::Type;

constexpr float kFieldOfView = 31;
constexpr float kPinchSpeed = 0.8f;
constexpr float kZoomOutGain = 1.2f;
constexpr float kLeavesFollowMe = 0.1f;
// While scrolling, the floor in focus is the one nearest this share of the screen's height.
constexpr float kFocusLine = 0.5f + 0.16f;
constexpr Seconds kSnapTime = 0.3f;

// The zero vector means that nothing was hit. The squared length is compared, so 1e-10 stands for
// a length of 0.00001.
bool IsNone(Vec3 point) { return glm::dot(point, point) < 1e-10f; }

}  // namespace

bool Tarvelon_Camera::IsOverUi(const Gesture& gesture) {
  return std::ranges::any_of(gesture.active_touches(), [](const Touch& touch) {
    return Input::Get().IsPointerOverUi(touch.id);
  });
}

void Tarvelon_Camera::OnTransformStart(TransformGesture* sender) {
  if (IsOverUi(*sender)) return sender->Cancel();
  // The flag keeps the value of the last move, so it counts only together with isAnimating.
  if (isAnimating && currentAnimationIsInterruptible) StopMove();
  TellMainCanvas("MapInteraction");
  UpdateRelativeScrolls();
  if (sender->type == Type::kTranslation) On_SwipeStart(*sender);
  if (sender->type == Type::kRotation) On_TwistStart();
  if (sender->type == Type::kScaling) On_PinchStart(*sender);
}

void Tarvelon_Camera::OnTransform(TransformGesture* sender) {
  if (Input::Get().IsPointerOverUi()) return sender->Cancel();
  // Stamped before the handlers run, so fingers that move during a transition count too, although
  // the map ignores them then.
  movedByHandAt = Time::Now();
  TellMainCanvas("MapInteraction");
  if (sender->type == Type::kTranslation) On_Swipe(*sender);
  if (sender->type == Type::kRotation) On_Twist(*sender);
  if (sender->type == Type::kScaling) On_Pinch(*sender);
}

void Tarvelon_Camera::OnTransformComplete(TransformGesture* sender) {
  if (Camera* camera = Camera::Main()) camera->field_of_view = kFieldOfView;
  if (sender->type == Type::kTranslation) On_SwipeEnd();
  if (sender->type == Type::kRotation) On_TwistEnd();
  if (sender->type == Type::kScaling) On_PinchEnd();
}

// In the selector only the height of the point counts, elsewhere only its place on the ground.
Vec3 Tarvelon_Camera::AnchorUnder(Vec2 screenPoint) const {
  const Vec3 touched = GroundUnder(screenPoint), camera = node().position();
  if (IsNone(touched)) return kZero;
  // The camera's own coordinates are only filling: the callers drop those axes from the offset
  // they compute.
  return FloorManager::FloorSelectorEnabled ? Vec3(camera.x, touched.y, camera.z)
                                            : Vec3(touched.x, camera.y, touched.z);
}

void Tarvelon_Camera::AllowAutoExpand() {
  if (ZoneLabel::ActivatedZone && poiManager) poiManager->EnableAutoExpand();
}

void Tarvelon_Camera::DragTo(Vec3 position) {
  const bool attached = isTopDown && !isTopDownDetached;
  // The length of this one step decides. At 0.1 or less it leaves follow-me on, and so does a
  // longer one during a twist.
  if (attached && !isRotating && glm::distance(position, node().position()) > kLeavesFollowMe) {
    disableFollowMeMode();
  }
  // This call already moves the camera to `position`, so the distance above has to be measured
  // before it.
  node().SetPosition(GetBoundaryConstrainedCameraPosition(position));
}

void Tarvelon_Camera::On_SwipeStart(const TransformGesture& gesture) {
  early_swipe_.reset();
  swipeStartPosition = AnchorUnder(gesture.screen_position());
  if (!FloorManager::FloorSelectorEnabled) AllowAutoExpand();
}

void Tarvelon_Camera::On_Swipe(const TransformGesture& gesture) {
  // A flight changes the surface under the finger, so the anchor is taken anew after it.
  if (isAnimatingTransition) {
    swipeStartPosition = kZero;
    // Keeps the first point and then the newest one, for On_SwipeEnd to replay after the landing.
    if (!early_swipe_) early_swipe_ = Stroke{gesture.screen_position()};
    early_swipe_->to = gesture.screen_position();
    return;
  }
  early_swipe_.reset();
  if (IsNone(swipeStartPosition)) swipeStartPosition = AnchorUnder(gesture.screen_position());
  const Vec3 touched = GroundUnder(gesture.screen_position());
  if (IsNone(touched)) return;

  // If the swipe began over x = 10 and the finger is now over x = 12, the offset is -2. Moving the
  // camera by -2 brings x = 10 back under the finger, so each event starts from the same anchor.
  Vec3 offset = swipeStartPosition - touched;
  if (FloorManager::FloorSelectorEnabled) {
    if (!FloorManager::FloorSelectorIsReadyAndEnabled()) return;
    const Vec3 focus = GroundUnder(Screen().size() * Vec2(0.5f, kFocusLine));
    const FloorGroup* nearest = NearestFloor(
        [&](const FloorGroup& group) { return glm::distance(group.node().position(), focus); });
    if (nearest) TellMainCanvas("FloorSelectorFloorInFocus", nearest->Position);
    offset.x = offset.z = 0;
  } else {
    offset.y = 0;
  }
  // On_Pinch holds the ground at this screen point, so a swipe made along with a pinch has to
  // carry it on.
  pinchStartScreenPosition = gesture.screen_position();
  DragTo(node().position() + offset);
}

void Tarvelon_Camera::On_SwipeEnd() {
  // The exchange empties the stroke, so the On_SwipeEnd called from the callback goes on to the
  // snap below instead of queuing the swipe again.
  if (const auto early = std::exchange(early_swipe_, std::nullopt)) {
    // A swipe over floors that are still on their way scrolls them once they are there.
    return floorManager->WhenLanded([this, from = early->from, to = early->to] {
      if (!FloorManager::FloorSelectorIsReadyAndEnabled()) return;
      const Vec3 start = GroundUnder(from), end = GroundUnder(to);
      if (IsNone(start) || IsNone(end)) return;
      // Both ends are looked up from the same camera position. A stroke from y = 30 to y = 20
      // raises the camera by 10.
      DragTo(node().position() + kUp * (start.y - end.y));
      On_SwipeEnd();
    });
  }
  if (!FloorManager::FloorSelectorIsReadyAndEnabled()) return;
  const float aim = GroundUnder(Screen().size() / 2.0f).y;
  const FloorGroup* nearest = NearestFloor(
      [aim](const FloorGroup& group) { return std::abs(group.FloorSelectorPosition.y - aim); });
  if (nearest) ScrollToFloor(*nearest, kSnapTime);
}

void Tarvelon_Camera::On_Twist(const TransformGesture& gesture) {
  if (FloorManager::FloorSelectorEnabled || isAnimatingTransition) return;
  AllowAutoExpand();
  node().RotateAround(GroundUnder(gesture.screen_position()), kUp, gesture.deltaRotation);
}

void Tarvelon_Camera::On_TwistEnd() {
  isRotating = false;
  last_rotate_time = Time::Wall();
}

void Tarvelon_Camera::On_PinchStart(const TransformGesture& gesture) {
  // The height at the start sets the scale of the whole pinch, so the same finger movement goes
  // further from high up.
  zoomAtStart = height();
  pinchStarted = true;
  pinchStartScreenPosition = gesture.screen_position();
  pinchStartPosition = AnchorUnder(pinchStartScreenPosition);
}

void Tarvelon_Camera::On_Pinch(const TransformGesture& gesture) {
  if (isAnimatingTransition) {
    pinchStartPosition = kZero;
    return;
  }
  if (IsNone(pinchStartPosition)) pinchStartPosition = AnchorUnder(gesture.screen_position());

  // Positive when the fingers close. With a deltaScale of 0.9 and a starting height of 50, the
  // camera backs off by 0.8 * 50 * 0.1 = 4 units along its look.
  const float closing = 1 - gesture.deltaScale;
  if (FloorManager::FloorSelectorEnabled) {
    GrowZoomOut(closing);
  } else {
    const Vec3 candidate =
        node().position() - node().forward() * kPinchSpeed * std::abs(zoomAtStart) * closing;
    if (candidate.y < RELATIVE_MIN_SCROLL) {
      ClampCameraToHeightAlongLook(RELATIVE_MIN_SCROLL);
    } else if (candidate.y > RELATIVE_MAX_SCROLL) {
      ClampCameraToHeightAlongLook(RELATIVE_MAX_SCROLL);
    } else {
      node().SetPosition(candidate);
    }
    ZoomedTo(height());
    // The candidate is tested because it still shows that the pinch asked for more than the limit
    // allows.
    if (candidate.y > RELATIVE_MAX_SCROLL && FloorManager::FloorIsIsolated) GrowZoomOut(closing);
    AllowAutoExpand();
  }

  const float range = RELATIVE_MAX_SCROLL - RELATIVE_MIN_SCROLL;
  // Reports the zoom in quarter steps. With limits of 20 and 100, a height of 50 gives 2.5, cut to
  // 2, and so 0.5. An empty range would divide by zero and reports 1 instead.
  const float quarters = range == 0 ? 0 : std::trunc(4 * (RELATIVE_MAX_SCROLL - height()) / range);
  TellMainCanvas("ZoomedToPercent", 1 - quarters / 4);
  // GrowZoomOut may just have toggled the selector, so the state is read again before the ground
  // is used.
  if (FloorManager::FloorSelectorEnabled || isAnimatingTransition) return;

  const Vec3 touched = GroundUnder(pinchStartScreenPosition);
  if (IsNone(touched) || IsNone(pinchStartPosition)) return;
  DragTo(node().position() + (pinchStartPosition - touched) * Vec3(1, 0, 1));
  pinchStarted = true;
}

// Pinching in past the height limit fills a bar; when it is full the map steps back one state.
void Tarvelon_Camera::GrowZoomOut(float amount) {
  // Spreading the fingers gives a negative amount and drains the bar. From empty, closings of 0.1
  // add 0.12 each, so the ninth passes 1 and toggles.
  floorViewZoomOutAccumulator += kZoomOutGain * amount;
  if (progressBar) progressBar->SetProgress(floorViewZoomOutAccumulator, true, false);
  if (floorViewZoomOutAccumulator <= 1) return;
  floorViewZoomOutAccumulator = 0;
  MapRequest::Overtake();
  floorManager->ToggleFloorSelector();
  // Read after the toggle, so that the hint shows only on the way into the selector.
  if (FloorManager::FloorSelectorEnabled)
    ShowHint(InstructionalTextType::ZoomOutToGoBackToBuilding);
}

}  // namespace guide
