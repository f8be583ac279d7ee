#pragma once

#include "engine/render/material.h"
#include "map/floors/floor_group.h"

namespace engine {
class Collider;
}

namespace guide {

class UserAnnotation;

// The map's three states: outdoors, the floor selector with the floors spread apart, and one
// isolated floor. It sits on the camera's object and flies the camera between them.
class FloorManager : public Component {
 public:
  static constexpr int NO_FLOOR = kNoFloor;
  static constexpr int NO_FLOOR_FLOOR_MANAGER_VISIBLE = -100001;

  static inline Handle<FloorManager> Instance;
  static inline bool& FloorSelectorEnabled = SceneStatic(false);
  static inline bool& FloorSelectorReady = SceneStatic(true);
  static inline bool& FloorIsIsolated = SceneStatic(false);

  static bool FloorSelectorIsReadyAndEnabled() {
    return FloorSelectorEnabled && FloorSelectorReady;
  }
  static bool IsRealFloor(int floor) {
    return floor != NO_FLOOR && floor != NO_FLOOR_FLOOR_MANAGER_VISIBLE;
  }

  // While the camera is flying the request is dropped, and OnComplete never runs.
  void ToggleFloorSelector(Action OnComplete = nullptr);
  // Opens the selector with its hint, unless it is open.
  void RevealFloorSelector();
  void IsolateFloor(int floor, Seconds duration, Action OnComplete, bool moveOtherFloors,
                    bool moveRelative);
  void EnableFloorSelector(Seconds duration, Action Oncomplete);
  void DisableFloorSelector(Seconds duration, Action Oncomplete);
  void SeparateOrCollapseFloors(Seconds duration);

  void MoveCameraToOrFromFloorSelector(bool shouldEnable, Action OnFinish);
  void MoveCameraToNewFloor(int floor, Seconds duration, Action OnComplete, bool moveRelative);
  void CameraFinishedAnimating();
  // Runs the request now, or, while the camera flies, once it has landed. Only the newest request
  // asked for during a flight is kept.
  void WhenLanded(Action request);
  // Between an isolated floor and the whole building with its grounds without the selector on the
  // way, for a visitor who walks out or in.
  void StepOutdoors();
  void StepIndoors(int floor, Action OnComplete);
  void AnimateCameraToCurrentFloor(int previousFloor, std::optional<Vec3> start);
  void FocusFloor(int floor);
  void UpdateCameraBoundsForFloor();

  void selectFloor(Vec2 point);
  int FindTappedFloor(Vec2 point);
  int GetFloorFromCameraRayTest(Vec2 point, bool returnFloorGroup) const;
  int DetermineFocusedFloor() const;
  Vec3 ScreenPointGroundCollisionLocation(Vec2 point);
  // The zero vector for a miss.
  Vec3 SelectorPlaneHit(const Ray& ray) const;
  // The height of the camera that looks at the spread floors with `group` in focus: floors
  // spread by their own storey heights as well as by the offset, so each step is both.
  float SelectorCameraHeight(const FloorGroup& group) const;

  FloorGroup* GetFloorGroup(int floor) const;
  const std::vector<Handle<FloorGroup>>& GetFloorGroups() const { return floorGroups; }
  int GetNumFloors() const { return static_cast<int>(floorGroups.size()); }
  int GetCurrentFloor() const { return currentFloor; }
  bool IsCurrentlyOutdoors() const { return currentFloor == NO_FLOOR; }
  bool IsCurrentlyIndoors() const { return currentFloor != NO_FLOOR; }
  int GetTopmostFloor() const;
  int FindParentFloor(const Node& object) const;
  FloorGroup* FindParentFloorGroup(const Node& object) const;
  std::vector<Node*> GetAllNonFloorObjects() const;

  void ShowAllFloors(bool suppressVisibilityUpdates);
  void ExitIndoors();
  void ShowTopFloor();
  void FloorChanged(int floor, std::optional<Vec3> cameraStartingPos, bool animateCamera);
  void RefreshFloorVisibility(bool doAnimation, bool forFloorChanged);
  void RefreshVisibilityOfItemsOnCurrentFloor();
  void RefreshUserAnnotationVisibility();
  void ToggleFloorColliders();
  void ResetFloorsToDefaultFocus();
  void RestoreAllWallsToFullHeight();
  void DisableFloorShadows();
  void EnableBuildingColliders() { SetBuildingColliders(true); }
  void DisableBuildingColliders() { SetBuildingColliders(false); }
  void EnableGroundCollider() { SetActiveIfPresent(groundCollider, true); }
  void DisableGroundCollider() { SetActiveIfPresent(groundCollider, false); }
  void EnableOutsideGrounds() { SetActiveIfPresent(outsideGrounds, true); }
  void DisableOutsideGrounds() { SetActiveIfPresent(outsideGrounds, false); }
  void UpdateFadeMaterialAlpha(float alpha);

  int currentFloor = NO_FLOOR;
  int floorPriorToFloorSelector = NO_FLOOR;
  std::vector<Handle<FloorGroup>> floorGroups;
  Handle<RoofEntity> roofEntity;
  Vec3 initialCameraPosition{0};
  Vec3 initialCameraRotation{0};
  Handle<Collider> FloorSelectorCollider;
  Handle<Node> mainCam;
  Handle<UserAnnotation> userAnnotation;
  Handle<Node> groundCollider;
  Handle<Node> outsideGrounds;
  Vec3 outsideGroundsOriginalLocation{0};
  MaterialPtr FadeMaterial;
  Event<> OnFloorSelectorEnabled, OnFloorSelectorDisabled, OnFloorIsolated;

  // The camera's place for the selector with floor 0 in focus, and how far it scrolls from there.
  float FloorSelectorPosX = 363, FloorSelectorPosY = 434, FloorSelectorPosZ = 145;
  float FloorSelectorMaxScrollHeight = 445, FloorSelectorMinScrollHeight = 334;
  // The camera's place as seen from an isolated floor.
  float FloorOffsetX = 189, FloorOffsetY = 378, FloorOffsetZ = 28;
  // The extra height between spread floors.
  float FloorSelectorOffset = 0;
  // How far the grounds sink for the selector.
  float groundDistance = 10;

 protected:
  void Awake() override;

 private:
  static void SetActiveIfPresent(Node* object, bool active);
  // Where the group stands while the floors are spread.
  Vec3 SpreadPosition(const FloorGroup& group) const;
  void SetBuildingColliders(bool on);
  Routine MoveCameraHeight(Vec3 start, float rise);

  RoutineHandle height_move_;
  Action after_landing_;
};

// Calls the method of that name on every component of the main canvas that has one.
void TellMainCanvas(std::string_view method, const std::any& argument = {});

}  // namespace guide
