#include "core/messenger.h"
#include "engine/bridge/device.h"
#include "engine/physics/collider.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/user_annotation.h"
#include "map/map_request.h"
#include "map/poi_manager.h"

namespace guide {
namespace {

constexpr float kProbeHeight = 10000;
constexpr float kCompassRate = 2;

void Announce(MessengerMessageType message) { Messenger<bool>::Broadcast(message, true); }

}  // namespace

bool Tarvelon_Camera::IsUserOnTopOfCollider() const {
  if (!userAnnotation) return false;
  const Ray down{userAnnotation->node().position() + kUp * kProbeHeight, -kUp};
  // The ground is switched off while the floors show, but a visitor outdoors still stands on it.
  Node* ground = floorManager ? floorManager->groundCollider.get() : nullptr;
  const bool borrowed = ground && !ground->active_self() && userAnnotation->Floor == kNoFloor;
  if (borrowed) ground->SetActive(true);
  const bool hit = Raycast(down, Layers({"Ground", "Floor_Collider"})).has_value();
  if (borrowed) ground->SetActive(false);
  return hit;
}

bool Tarvelon_Camera::IsVisitorsFloorShown() const {
  if (FloorManager::FloorSelectorEnabled) return false;
  // On the way outdoors the camera arrives before the floor manager has left the selector's state.
  return userAnnotation->Floor ==
         (FloorManager::FloorIsIsolated ? floorManager->currentFloor : kNoFloor);
}

bool Tarvelon_Camera::CanShowVisitorsFloor() const {
  const int floor = userAnnotation->Floor;
  return !floorManager || floor == kNoFloor || floorManager->GetFloorGroup(floor);
}

void Tarvelon_Camera::enableFollowMeMode(Action callback) {
  if (!IsUserOnTopOfCollider() || !CanShowVisitorsFloor() || isFollowMeModeActive ||
      isAnimatingTransition) {
    return;
  }
  MapRequest::Overtake();
  OnFollowMeModeEnabled();
  isTopDownDetached = false;
  userAnnotation->EnableCone();
  userAnnotation->followMeAnimating = true;
  const int entry = ++newest_entry_;
  StartRoutine(TransitionToFloor(userAnnotation->Floor, [this, callback, entry] {
    if (entry != newest_entry_) return;
    if (!IsVisitorsFloorShown()) {
      userAnnotation->followMeAnimating = false;
      return;
    }
    StartRoutine(
        AnimateCameraXRotation(TOP_DOWN_X_ANGLE, [=, this] { FinishEnteringFollowMe(callback); }));
  }));
}

void Tarvelon_Camera::FinishEnteringFollowMe(const Action& callback) {
  isFollowMeModeActive = true;
  userAnnotation->StartFollowMeMode();
  compass_.Stop();
  compass_ = StartRoutine(RotateToCompassHeading());
  poiManager->SetPoisZWriteOff();
  Announce(MessengerMessageType::EnableFollowMeMode);
  userAnnotation->followMeAnimating = false;
  RunIfSet(callback);
}

void Tarvelon_Camera::disableFollowMeMode() {
  Announce(MessengerMessageType::DisableFollowMeMode);
  LeaveFollowMe(true);
}

void Tarvelon_Camera::DisableFollowMeMode(bool returnToPerspective) {
  // Left without a word, the follow-me button would go on saying that the camera follows.
  if (LeaveFollowMe(returnToPerspective)) Announce(MessengerMessageType::DisableFollowMeMode);
}

bool Tarvelon_Camera::LeaveFollowMe(bool returnToPerspective) {
  if (poiManager) poiManager->SetPoisZWriteOn();
  StopRoutine("AnimateCameraXRotation");
  if (!isFollowMeModeActive && !isTopDownDetached && !isTopDown) return false;
  const bool was_following = isFollowMeModeActive;
  if (userAnnotation) userAnnotation->StopFollowMeMode();
  isFollowMeModeActive = isTopDown = isTopDownDetached = false;
  compass_.Stop();
  if (returnToPerspective) StartRoutine(AnimateCameraXRotation(PerspectiveAngle(), nullptr));
  return was_following;
}

void Tarvelon_Camera::resumeFollowMeMode() {
  if (!isTopDown) return enableFollowMeMode();
  if (!IsUserOnTopOfCollider() || !isTopDownDetached || userAnnotation->followMeAnimating) return;
  if (!CanShowVisitorsFloor()) return DisableFollowMeMode(true);
  MapRequest::Overtake();
  userAnnotation->followMeAnimating = true;
  const int entry = ++newest_entry_;
  StartRoutine(TransitionToFloor(userAnnotation->Floor, [this, entry] {
    if (entry != newest_entry_) return;
    isTopDownDetached = false;
    userAnnotation->followMeAnimating = false;
    // A way through the floor selector has ended the top-down view, so it is entered afresh.
    if (!isTopDown) return enableFollowMeMode();
    // Refused, as when the model lacks the visitor's floor: the detached view ends too, rather
    // than stay top-down with a button that says it follows.
    if (!IsVisitorsFloorShown()) return DisableFollowMeMode(true);
    Announce(MessengerMessageType::EnableFollowMeMode);
    isFollowMeModeActive = true;
    userAnnotation->EnableCone();
    poiManager->SetPoisZWriteOff();
    Announce(MessengerMessageType::EnableFollowMeMode);
  }));
}

void Tarvelon_Camera::AbandonFollowMeEntry() {
  if (!userAnnotation || !userAnnotation->followMeAnimating) return;
  ++newest_entry_;
  userAnnotation->followMeAnimating = false;
}

void Tarvelon_Camera::detatchFromFollowMeMode() {
  if (!userAnnotation || !isTopDown) return;
  Announce(MessengerMessageType::DetachFromFollowMeMode);
  isTopDownDetached = true;
  isFollowMeModeActive = false;
  userAnnotation->DisableCone();
}

Routine Tarvelon_Camera::RotateToCompassHeading() {
  while (!isTopDown) co_await NextFrame();
  while (isTopDown) {
    if (!isTopDownDetached && !IsFlyingToOrFromSelector()) {
      // With north at -z, as in a model drawn the usual way, this yaw is the heading plus 180.
      const Vec3 ahead = ExploreLogic::Instance->DirectionOfBearing(Device::Get().CompassHeading());
      Vec3 angles = node().euler_angles();
      angles.y = glm::degrees(std::atan2(ahead.x, ahead.z));
      node().SetRotation(
          Lerp(node().rotation(), Euler(angles), Clamp01(kCompassRate * Time::Delta())));
    }
    co_await NextFrame();
  }
}

}  // namespace guide
