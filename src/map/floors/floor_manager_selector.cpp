/*
 * Moves the map between outdoors, the floor selector and one isolated floor. Opening flies the
 * camera first and spreads the floors afterwards, while closing collapses the floors and starts
 * the flight home together. The steps are chained through callbacks and share the camera's
 * isAnimatingTransition flag, which CameraFinishedAnimating clears; a path that skips it would
 * leave later toggles ignored. FloorSelectorEnabled also tells SeparateOrCollapseFloors which way
 * to go, so it may change only after that call.
 */
#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"
#include "map/hints/instructional_text.h"
#include "map/labels/user_annotation.h"
#include "map/labels/zone_label.h"
#include "map/map_request.h"

namespace guide {
namespace {

constexpr Seconds kSpreadTime = 1;
constexpr Seconds kFlightTime = 1.3f;
constexpr Seconds kTurnTime = 0.3f;
constexpr Seconds kFocusTime = 1;
constexpr float kFocusHeight = 180;
constexpr float kStoreyHeight = 23;
constexpr float kHeightMoveMilliseconds = 400;

Tween Flight(Tween move) { return move.SetEase(Ease::kInOutQuad); }

Tarvelon_Camera& MapCamera() { return *Tarvelon_Camera::Instance; }

}  // namespace

void FloorManager::ToggleFloorSelector(Action OnComplete) {
  if (MapCamera().isAnimatingTransition) return;
  MapCamera().isAnimatingTransition = true;
  FloorIsIsolated = false;
  floorPriorToFloorSelector = currentFloor;
  const Action finish = [this, OnComplete] {
    CameraFinishedAnimating();
    RunIfSet(OnComplete);
  };

  if (FloorSelectorEnabled) {
    DisableFloorSelector(kSpreadTime,
                         [=, this] { MoveCameraToOrFromFloorSelector(false, finish); });
    if (auto* hint = FindComponent<ScreenSpaceInstructionalText>()) hint->ClearText();
    return;
  }
  // The labels take their selector look before the flight.
  FloorSelectorEnabled = true;
  RefreshVisibilityOfItemsOnCurrentFloor();
  // EnableFloorSelector returns at once when the flag is set, without running its callback, so
  // leaving it true would keep the floors together and isAnimatingTransition set.
  FloorSelectorEnabled = false;
  MoveCameraToOrFromFloorSelector(true, [=, this] { EnableFloorSelector(kSpreadTime, finish); });
}

void FloorManager::RevealFloorSelector() {
  if (FloorSelectorEnabled) return;
  MapRequest::Overtake();
  ToggleFloorSelector();
  ShowHint(InstructionalTextType::TapFloorToZoomIn);
}

void FloorManager::EnableFloorSelector(Seconds duration, Action Oncomplete) {
  Log("Enable Floor Selector");
  if (FloorSelectorEnabled) return;
  OnFloorSelectorEnabled();
  currentFloor = NO_FLOOR_FLOOR_MANAGER_VISIBLE;
  DisableFloorShadows();
  DisableGroundCollider();
  MapCamera().EnableFloorSelectorEffect();
  SeparateOrCollapseFloors(duration);
  DisableBuildingColliders();
  if (roofEntity) roofEntity->AnimateRoofToElevated();
  FloorSelectorEnabled = true;
  if (userAnnotation) userAnnotation->EnableFloorSelectorMode();
  ZoneLabel::ActivatedZone = nullptr;

  // The callback waits for the grounds to finish sinking; without grounds it runs at once, while
  // the floors are still spreading.
  if (outsideGrounds) {
    MoveTo(*outsideGrounds, outsideGroundsOriginalLocation - kUp * groundDistance, duration)
        .Replacing("move")
        .OnComplete([this, Oncomplete] {
          DisableOutsideGrounds();
          RunIfSet(Oncomplete);
        });
  } else {
    RunIfSet(Oncomplete);
  }
  RefreshVisibilityOfItemsOnCurrentFloor();
}

void FloorManager::DisableFloorSelector(Seconds duration, Action Oncomplete) {
  if (!FloorSelectorEnabled) return;
  OnFloorSelectorDisabled();
  ResetFloorsToDefaultFocus();
  SeparateOrCollapseFloors(duration);
  EnableBuildingColliders();
  EnableGroundCollider();
  MapCamera().UpdateRelativeScrolls();
  RestoreAllWallsToFullHeight();
  FloorSelectorEnabled = false;

  // The grounds wait one duration and then rise for another, so with 1 second ExitIndoors runs
  // after 2, and currentFloor keeps its old value until then. The flight home takes 1.3 seconds
  // and lands before that.
  if (outsideGrounds) {
    EnableOutsideGrounds();
    MoveTo(*outsideGrounds, outsideGroundsOriginalLocation, duration)
        .SetDelay(duration)
        .Replacing("move")
        .OnComplete([this] { ExitIndoors(); });
  } else {
    ExitIndoors();
  }
  RunIfSet(Oncomplete);
  if (roofEntity) roofEntity->AnimateRoofToInPosition();
  MapCamera().DisableFloorSelectorEffect();
  if (userAnnotation) userAnnotation->DisableFloorSelectorMode();
}

void FloorManager::SeparateOrCollapseFloors(Seconds duration) {
  Log("Separate or Collapse Floors");
  const bool collapsing = FloorSelectorEnabled;
  collapsing ? TellMainCanvas("FloorStateOutdoors", 0) : TellMainCanvas("FloorStateSelector");
  for (const auto& group : floorGroups) {
    // Isolating a floor hides the others, so each group is switched on again before it moves.
    group->node().SetActive(true);
    if (collapsing) {
      group->MoveToOriginalPosition(duration);
    } else {
      group->FloorSelectorPosition = SpreadPosition(*group);
      group->MoveToFloorSelectorPositionWithCameraPosition(duration);
    }
    group->ShowFoundation();
  }
}

void FloorManager::IsolateFloor(int floor, Seconds duration, Action OnComplete, bool,
                                bool moveRelative) {
  FloorIsIsolated = true;
  FloorSelectorEnabled = false;
  MapCamera().DisableFloorSelectorEffect();
  TellMainCanvas("FloorSelected", floor);
  for (const auto& group : floorGroups) {
    if (group->Position != floor) {
      group->VerticallySlideFloor(floor, duration, true);
      continue;
    }
    group->node().SetActive(true);
    // The jump comes before the camera call, which reads the group's position to work out its
    // target.
    group->JumpToFloorSelectorPosition();
    MoveCameraToNewFloor(floor, duration, OnComplete, moveRelative);
  }
  OnFloorIsolated();
  // Set only after the loop, because MoveCameraToNewFloor reads currentFloor as the floor being
  // left; the colliders and camera bounds below need the new value.
  currentFloor = floor;
  ToggleFloorColliders();
  RefreshVisibilityOfItemsOnCurrentFloor();
  UpdateCameraBoundsForFloor();
  ShowHint(InstructionalTextType::ZoomOutToGoBackToFloorSelector);
}

void FloorManager::MoveCameraToOrFromFloorSelector(bool shouldEnable, Action OnFinish) {
  FloorSelectorReady = false;
  MapCamera().isAnimatingTransition = true;
  if (!shouldEnable) {
    Flight(RotateTo(*mainCam, Euler(initialCameraRotation), kFlightTime));
    Flight(MoveTo(*mainCam, initialCameraPosition, kFlightTime)).OnComplete(std::move(OnFinish));
    return;
  }

  // From outdoors there is no prior group, so the camera faces floor 0, which must exist, from the
  // plain FloorSelectorPosY.
  const Handle<FloorGroup> ground = GetFloorGroup(0);
  const FloorGroup* prior = GetFloorGroup(floorPriorToFloorSelector);
  const FloorGroup& group = prior ? *prior : *ground;
  const Vec3 target{FloorSelectorPosX, prior ? SelectorCameraHeight(group) : FloorSelectorPosY,
                    FloorSelectorPosZ};
  TellMainCanvas("FloorSelectorFloorInFocus", group.Position);

  const Handle<Node> aim = group.FloorLookAt ? group.FloorLookAt.get() : &group.node();
  // The callbacks run after this call has returned, so they hold copies of aim and target.
  Flight(TurnToLookAt(*mainCam, aim->position(), kTurnTime)).OnComplete([=, this] {
    Flight(MoveTo(*mainCam, target, kFlightTime))
        .OnUpdate([=, this] { mainCam->LookAt(aim->position()); })
        .OnComplete(OnFinish);
  });
}

// With floor 0 at height 0, a group at 46 that is two steps up and an offset of 50, the camera
// stands at 434 + 46 + 100 = 580. Without a floor 0 the storey term is 0.
float FloorManager::SelectorCameraHeight(const FloorGroup& group) const {
  const FloorGroup* ground = GetFloorGroup(0);
  const float below = ground ? ground->OriginalPosition.y : group.OriginalPosition.y;
  return FloorSelectorPosY + group.OriginalPosition.y - below +
         FloorSelectorOffset * group.PositionInStackRelativeToGround;
}

void FloorManager::MoveCameraToNewFloor(int floor, Seconds duration, Action OnComplete,
                                        bool moveRelative) {
  FloorGroup* group = GetFloorGroup(floor);
  if (!group) return;
  group->ResetToDefaultFocus();
  group->EnableFloorShadow();
  MapCamera().isAnimatingTransition = true;

  const Vec3 place = group->node().position();
  const FloorGroup* previous = GetFloorGroup(currentFloor);
  Tween move;
  // A relative move keeps the camera's angle and changes just its height: from a floor at 23 to
  // one at 46 it rises by 23. Without a different floor to come from, the camera goes to the fixed
  // offset, so a floor at (0, 46, 0) with no offsets of its own gives (189, 424, 28).
  if (moveRelative && previous && previous != group) {
    const float rise = place.y - previous->node().position().y;
    move = MoveToHeight(*mainCam, mainCam->position().y + rise, duration);
  } else {
    const Vec3 angles{Tarvelon_Camera::INDOORS_X_ANGLE, initialCameraRotation.y,
                      initialCameraRotation.z};
    Flight(RotateTo(*mainCam, Euler(angles), duration));
    const Vec3 offset{FloorOffsetX + group->FloorOffsetX, FloorOffsetY + group->FloorOffsetY,
                      FloorOffsetZ + group->FloorOffsetZ};
    move = MoveTo(*mainCam, place + offset, duration);
  }
  Flight(move).OnComplete([this, OnComplete] {
    MapCamera().UpdateRelativeScrolls();
    CameraFinishedAnimating();
    RunIfSet(OnComplete);
  });
}

void FloorManager::CameraFinishedAnimating() {
  MapCamera().isAnimatingTransition = false;
  if (FloorSelectorEnabled) {
    // Set only with the selector open, so after closing it stays false until the next opening is
    // done.
    FloorSelectorReady = true;
  } else if (userAnnotation) {
    userAnnotation->DisableFloorSelectorMode();
  }
  RefreshVisibilityOfItemsOnCurrentFloor();
  // Taken out before it runs, so that whatever the request queues in turn isn't wiped. The
  // transition flag is already clear, so the request may toggle the selector.
  Action request = std::exchange(after_landing_, nullptr);
  if (!request) return;
  // The visitor's press is newer than a way into follow-me that is still on its way.
  MapCamera().AbandonFollowMeEntry();
  request();
}

void FloorManager::WhenLanded(Action request) {
  if (!MapCamera().isAnimatingTransition) return request();
  after_landing_ = std::move(request);
}

void FloorManager::AnimateCameraToCurrentFloor(int previousFloor, std::optional<Vec3> start) {
  if (previousFloor == currentFloor) return;
  const bool between_floors = IsRealFloor(previousFloor) && IsRealFloor(currentFloor);
  // Uses a fixed storey height, so from floor 0 to floor 2 the rise is 46. When either side is
  // outdoors or the selector it is 0, and the camera is just held at the start place.
  const float rise = between_floors ? (currentFloor - previousFloor) * kStoreyHeight : 0;
  // Two routines at once would both write the camera's position.
  height_move_.Stop();
  height_move_ = StartRoutine(MoveCameraHeight(start.value_or(mainCam->position()), rise));
}

Routine FloorManager::MoveCameraHeight(Vec3 start, float rise) {
  const WallTime began = Time::Wall();
  for (float progress = 0; progress < 1;) {
    // Each position is worked out from the start, so uneven frames add no drift, and the clamp
    // makes the last one the full rise. After 100 ms progress is 0.25, or 11.5 of a rise of 46.
    progress = Clamp01(Time::MillisecondsSince(began) / kHeightMoveMilliseconds);
    mainCam->SetPosition(start + kUp * rise * progress);
    co_await NextFrame();
  }
}

void FloorManager::FocusFloor(int floor) {
  const FloorGroup* group = GetFloorGroup(floor);
  if (!group) return;
  Flight(MoveToHeight(*mainCam, group->node().position().y + kFocusHeight, kFocusTime))
      .OnComplete([this] { CameraFinishedAnimating(); });
}

void FloorManager::UpdateCameraBoundsForFloor() {
  const FloorGroup* group = GetFloorGroup(currentFloor);
  if (!group) return MapCamera().RevertBounds();
  // A floor without a volume leaves the camera bounds as they were.
  if (const auto volume = group->VolumeBounds()) {
    MapCamera().UpdateBounds({{volume->min.x, volume->min.z}, {volume->max.x, volume->max.z}});
  }
}

}  // namespace guide
