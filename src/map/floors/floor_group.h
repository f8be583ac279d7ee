#pragma once

#include "core/guide.h"
#include "engine/tween/tween.h"

namespace guide {

class FloorManager;

// Marks the object that holds a floor's contents.
class FloorContentsNode : public Component {};

// One storey of the model. Its direct children are the floor's objects.
class FloorGroup : public Component {
 public:
  void Show(bool suppressFloorChanged, bool animate);
  void Hide(bool animate, bool forFloorChanged);
  std::vector<Node*> GetFloorObjects() const { return node().children(); }
  void RestoreWallsToFullHeight();

  bool IsFocused() const { return isFocused.value_or(false); }
  void Focus();
  void DeFocus() {}
  void ResetToDefaultFocus();
  void EnableNonFoundationObjects();
  void DisableNonFoundationObjects();
  void ShowFoundation();
  void EnableFloorShadow();
  void DisableFloorShadow();

  // Each of these moves takes over from the one before.
  void VerticallySlideFloor(int activeFloor, Seconds duration, bool hideFloorAtCompletion);
  void MoveToFloorSelectorPositionWithCameraPosition(Seconds duration);
  void MoveToOriginalPosition(Seconds duration);
  void JumpToFloorSelectorPosition();

  float GetDeltaDistance() const { return deltaDist; }
  // The upper corner of the floor's volume.
  Vec3 GetBoundsCenter() const;
  std::optional<Bounds> VolumeBounds() const;
  Vec3 ScreenPointGroundCollisionLocation(Vec2 screenPoint) const;
  // Where the floor is walked on as it stands now.
  float WalkingHeight() const { return (FloorCollider ? *FloorCollider : node()).position().y; }

  int Position = 0;
  int PositionInStackRelativeToGround = 0;
  Handle<FloorManager> FloorMngr;
  Handle<Node> FloorCollider;
  Vec3 FloorSelectorPosition{0};
  Vec3 OriginalPosition{0};
  Vec3 OriginalFloorColliderPosition{0};
  Handle<Node> FloorLookAt;
  std::optional<bool> isFocused;
  Handle<Node> foundation;
  Handle<FloorContentsNode> contents;
  float FloorOffsetX = 0, FloorOffsetY = 0, FloorOffsetZ = 0;
  // A spread floor within this height of the camera's aim stays in place; others are pushed back
  // along the line of sight, by up to FloorDistance.
  float SelectionDistance = 20;
  float FloorDistance = 500;
  float deltaDist = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  Vec3 LineOfSightPlace();
  void FadeShadows(float alpha);
  Tween& TakeOver(Tween move);

  Tween move_;
};

// A building's hit area; its collider is off while the floor selector shows.
class FloorSelectorRevealer : public Component {
 public:
  void tappedHandler();

  Handle<FloorManager> floorManager;

 protected:
  void Awake() override;
};

// Lifts off while the floors are spread.
class RoofEntity : public Component {
 public:
  enum class RoofState { InPosition, Elevated };

  RoofState GetState() const { return roofState; }
  void AnimateRoofToInPosition();
  void AnimateRoofToElevated();
  void AnimateRoofToHeight(float height);
  // Ends where the animation would, at once.
  void JumpToTarget();

  float distaceMult = 100;  // the rise per floor
  Vec3 originalPosition{0}, targetPosition{0};
  RoofState roofState = RoofState::InPosition;
  Handle<FloorManager> floorManager;
  Seconds AnimationDuration = 1000;

 protected:
  void Awake() override;

 private:
  void Move(float height, RoofState state);
};

}  // namespace guide
