/*
 * Moves the floors of a building between their own places and the places they take in the floor
 * selector, and shows or hides their walls, contents and shadows. A group records its own place in
 * Start; while the selector is ready, Update sets its position anew each frame from the main
 * camera's line of sight. The timed moves of a group share one tween, `move_`, so that a new move
 * ends the one before. The roof is animated on its own, with a target and a state that are set as
 * soon as a move begins.
 */
#include "map/floors/floor_group.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "map/effects/wall_cutout.h"
#include "map/floors/floor_manager.h"

namespace guide {
namespace {

constexpr Seconds kFocusTime = 0.25f;
constexpr Seconds kContentsRiseTime = 0.5f;
constexpr Seconds kShadowFadeTime = 1;
constexpr float kShadowAlpha = 0.5f;
constexpr Color kUnfocusedSlab = Color::Rgb(0x4F4F4F);

// The name alone is not enough: a node without a mesh does not count as a slab.
bool IsSlab(const Node& node) {
  return node.name().starts_with("Floor_") && node.Get<MeshRenderer>();
}

// Starts from the colour of the moment, and a new fade replaces one still running, so two never
// write the same node's colour in turn.
Tween TweenColor(Node& node, Color color, Seconds duration) {
  const MaterialPtr material = node.Require<Drawable>().shared_material();
  return TweenValue(node, material->color, color, duration,
                    [material](Color c) { material->color = c; })
      .Replacing("color");
}

Vec3 WithHeight(Vec3 vector, float y) { return {vector.x, y, vector.z}; }

}  // namespace

void FloorGroup::Start() {
  // Must be read before the selector moves the group, because MoveToOriginalPosition comes back to
  // this place.
  OriginalPosition = node().position();
  OriginalFloorColliderPosition = (FloorCollider ? *FloorCollider : node()).position();
  contents = node().GetInChildren<FloorContentsNode>();
  foundation = node().FindFirst(IsSlab);
}

void FloorGroup::Update() {
  if (FloorManager::FloorSelectorIsReadyAndEnabled()) node().SetPosition(LineOfSightPlace());
}

void FloorGroup::Show(bool suppressFloorChanged, bool animate) {
  for (Node* object : GetFloorObjects()) {
    object->SetActive(true);
    WallCutout* wall = animate ? object->Get<WallCutout>() : nullptr;
    if (!wall) continue;
    // The wall is first made see-through at once, so that GoOpaque has a way to go even if the
    // wall was solid.
    wall->GoTransparentImmediately(0);
    wall->GoOpaque();
  }
  if (!suppressFloorChanged && FloorMngr) FloorMngr->FloorChanged(Position, {}, true);
}

// When the view goes up, the outer walls of lower floors stay as a shell. With floor 3 current,
// group 1 keeps its exterior walls, while group 4 hides everything.
void FloorGroup::Hide(bool, bool forFloorChanged) {
  const bool below = forFloorChanged && FloorMngr && Position < FloorMngr->currentFloor;
  for (Node* object : GetFloorObjects()) {
    const WallCutout* wall = object->Get<WallCutout>();
    if (!(below && wall && wall->IsExteriorWall)) object->SetActive(false);
  }
}

void FloorGroup::RestoreWallsToFullHeight() {
  for (const Node* object : GetFloorObjects()) {
    if (auto* wall = object->Get<WallCutout>()) wall->GoOpaqueImmediately();
  }
}

// `isFocused` has three states: empty for the default look, false for unfocused, true for focused.
// Only a group that was unfocused is animated, and its contents appear once the slab has its full
// colour.
void FloorGroup::Focus() {
  if (isFocused == false && foundation) {
    const Color opaque = foundation->Require<Drawable>().material().color.WithAlpha(1);
    TweenColor(*foundation, opaque, kFocusTime).OnComplete([this] {
      EnableNonFoundationObjects();
    });
    ScaleTo(*foundation, WithHeight(foundation->local_scale(), 1), kFocusTime);
  }
  isFocused = true;
}

// The state becomes empty in any case, but the slabs are reset only if it was false. This covers
// each slab below the node, while Focus handles just the first.
void FloorGroup::ResetToDefaultFocus() {
  if (std::exchange(isFocused, std::nullopt) != false) return;
  for (Node* slab : node().Subtree()) {
    if (!IsSlab(*slab)) continue;
    slab->Require<Drawable>().material().SetColor("_Color", kUnfocusedSlab);
    slab->SetLocalScale(WithHeight(slab->local_scale(), 1));
  }
}

void FloorGroup::EnableNonFoundationObjects() {
  if (!contents) return;
  contents->node().SetActive(true);
  // The contents start at a hundredth of their height, so they seem to grow out of the slab.
  contents->node().SetLocalScale({1, 0.01f, 1});
  ScaleTo(contents->node(), kOne, kContentsRiseTime);
}

void FloorGroup::DisableNonFoundationObjects() {
  if (contents) contents->node().SetActive(false);
}

void FloorGroup::ShowFoundation() {
  if (foundation) foundation->SetActive(true);
}

void FloorGroup::EnableFloorShadow() { FadeShadows(kShadowAlpha); }
void FloorGroup::DisableFloorShadow() { FadeShadows(0); }

void FloorGroup::FadeShadows(float alpha) {
  for (Node* object : GetFloorObjects()) {
    if (object->name() != "FloorShadow" || !object->Get<Drawable>()) continue;
    TweenColor(*object, kWhite.WithAlpha(alpha), kShadowFadeTime);
  }
}

Tween& FloorGroup::TakeOver(Tween move) {
  // Without this the old tween would go on pulling the node towards its own goal.
  move_.Kill();
  return move_ = move.SetEase(Ease::kInOutQuad);
}

void FloorGroup::VerticallySlideFloor(int activeFloor, Seconds duration,
                                      bool hideFloorAtCompletion) {
  const FloorGroup* active = FloorMngr->GetFloorGroup(activeFloor);
  if (!active) return;
  // Floors spread in proportion to their distance from the active one. Two steps above it with an
  // offset of 10, a floor rises by 10 * 2 * 2 = 40; floors below sink, and the active one keeps
  // its height.
  const int steps = PositionInStackRelativeToGround - active->PositionInStackRelativeToGround;
  const float height = node().position().y + FloorMngr->FloorSelectorOffset * 2 * steps;
  // Completion also switches the node on if it is not to be hidden.
  TakeOver(MoveTo(node(), WithHeight(FloorSelectorPosition, height), duration))
      .OnComplete([=, this] { node().SetActive(!hideFloorAtCompletion); });
}

// The goal is worked out once, at the start, and does not follow the camera during the move.
void FloorGroup::MoveToFloorSelectorPositionWithCameraPosition(Seconds duration) {
  TakeOver(MoveTo(node(), LineOfSightPlace(), duration));
}

void FloorGroup::MoveToOriginalPosition(Seconds duration) {
  // Called for its update of `deltaDist`; the place it returns is not needed here.
  LineOfSightPlace();
  // The path passes through a point at the selector's x and z at mid height: from 20 down to 4 it
  // goes by way of 12.
  const float halfway = (OriginalPosition.y + FloorSelectorPosition.y) / 2;
  TakeOver(
      MoveAlong(node(), {WithHeight(FloorSelectorPosition, halfway), OriginalPosition}, duration));
}

void FloorGroup::JumpToFloorSelectorPosition() {
  move_.Kill();
  node().SetPosition(FloorSelectorPosition);
}

Vec3 FloorGroup::LineOfSightPlace() {
  const Ray look = Camera::Main()->LookRay();
  const float off_aim = std::abs(FloorSelectorPosition.y - FloorMngr->SelectorPlaneHit(look).y);
  // The further the camera aims from this floor, the further the floor is pushed along the line of
  // sight. With FloorDistance 10 and SelectionDistance 2, an aim 8 off gives 10 * (1 - 0.25) =
  // 7.5, and one within 2 gives 0. The test for zero avoids a division by it.
  deltaDist = FloorDistance * (1 - (off_aim == 0 ? 1 : Clamp01(SelectionDistance / off_aim)));
  return FloorSelectorPosition + look.direction * deltaDist;
}

// Needs a "FloorVolume" node with a collider. Without one, ExploreLogic::FrameFloor leaves the
// camera where it is.
std::optional<Bounds> FloorGroup::VolumeBounds() const {
  const Node* volume = node().Find("FloorVolume");
  const Collider* collider = volume ? volume->Get<Collider>() : nullptr;
  return collider ? std::optional(collider->WorldBounds()) : std::nullopt;
}

Vec3 FloorGroup::GetBoundsCenter() const { return VolumeBounds().value_or(Bounds{}).max; }

Vec3 FloorGroup::ScreenPointGroundCollisionLocation(Vec2 screenPoint) const {
  return FloorMngr->SelectorPlaneHit(Camera::Main()->ScreenPointToRay(screenPoint));
}

void FloorSelectorRevealer::Awake() { floorManager = FindComponent<FloorManager>(); }

void FloorSelectorRevealer::tappedHandler() {
  if (floorManager) floorManager->RevealFloorSelector();
}

void RoofEntity::Awake() {
  originalPosition = targetPosition = node().position();
  floorManager = FindComponent<FloorManager>();
}

void RoofEntity::AnimateRoofToInPosition() {
  if (roofState != RoofState::InPosition) Move(originalPosition.y, RoofState::InPosition);
}

void RoofEntity::AnimateRoofToElevated() {
  if (roofState == RoofState::Elevated) return;
  const int floors = floorManager ? floorManager->GetNumFloors() : 0;
  // With 5 floors and a factor of 3 the roof rises 15 above its first place. A roof already
  // elevated is not measured again.
  AnimateRoofToHeight(originalPosition.y + distaceMult * floors);
}

void RoofEntity::AnimateRoofToHeight(float height) { Move(height, RoofState::Elevated); }

void RoofEntity::JumpToTarget() {
  // The move of zero length is there to replace a running one, which would otherwise carry the
  // roof off again.
  MoveTo(node(), targetPosition, 0).Replacing("move");
  node().SetPosition(targetPosition);
}

void RoofEntity::Move(float height, RoofState state) {
  // Target and state change at the start of the move, so a call made on the way already sees where
  // the roof is going.
  targetPosition = WithHeight(originalPosition, height);
  roofState = state;
  MoveTo(node(), targetPosition, AnimationDuration).SetEase(Ease::kInOutQuad).Replacing("move");
}

}  // namespace guide
