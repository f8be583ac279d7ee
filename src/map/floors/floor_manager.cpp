/*
 * Keeps the list of floor groups, works out which floor a screen point or an object belongs to,
 * and shows or hides things to match currentFloor. Nothing watches currentFloor, so code that
 * changes it has to call the refreshes afterwards, as FloorChanged does. A tap goes from
 * selectFloor through a ray to the hit object's floor group, whose number is handed to
 * IsolateFloor. Awake must run first, because it fills the group list and the scene handles.
 */
#include "map/floors/floor_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "map/explore_logic.h"
#include "map/labels/user_annotation.h"
#include "map/map_request.h"

namespace guide {

void TellMainCanvas(std::string_view method, const std::any& argument) {
  if (Node* canvas = Scene::Current().root().Find("MainUICanvas(Clone)")) {
    canvas->BroadcastMessage(method, argument);
  }
}

void FloorManager::Awake() {
  Instance = this;
  for (FloorGroup* group : FindComponents<FloorGroup>()) {
    floorGroups.emplace_back(group);
    group->FloorMngr = this;
  }
  // The camera must be in the scene, because its pose is read at once and kept as the view that
  // closing the selector flies back to. The roof, marker, grounds and selector plane may be
  // missing; their later uses test for null.
  mainCam = FindNode("Tarvelon_Camera");
  initialCameraPosition = mainCam->position();
  initialCameraRotation = mainCam->euler_angles();
  roofEntity = FindComponent<RoofEntity>();
  if (const Node* marker = FindNode("LineMarker")) userAnnotation = marker->Get<UserAnnotation>();
  groundCollider = FindNode("Camera_Ground_Colider");
  outsideGrounds = FindNode("OutsideGrounds");
  if (outsideGrounds) outsideGroundsOriginalLocation = outsideGrounds->position();
  if (const Node* plane = FindNode("FloorSelectorCollider")) {
    FloorSelectorCollider = plane->Get<Collider>();
  }
  RefreshFloorVisibility(false, false);
  RefreshUserAnnotationVisibility();
}

void FloorManager::selectFloor(Vec2 point) {
  if (!FloorSelectorIsReadyAndEnabled()) return;
  const int floor = FindTappedFloor(point);
  // A miss gives NO_FLOOR, which matches no group, so the tap ends here and overtakes no other
  // request.
  if (!GetFloorGroup(floor)) return Log("Did not click on a floor! No action is being taken.");
  MapRequest::Overtake();
  IsolateFloor(floor, 1, nullptr, false, false);
}

// The selector plane is switched off while the ray is cast so that it can't be what the ray hits,
// then returns to the state it had, active or not.
int FloorManager::FindTappedFloor(Vec2 point) {
  Node* plane = FloorSelectorCollider ? &FloorSelectorCollider->node() : nullptr;
  const bool was_active = plane && plane->active_self();
  SetActiveIfPresent(plane, false);
  const int floor = GetFloorFromCameraRayTest(point, false);
  SetActiveIfPresent(plane, was_active);
  return floor;
}

int FloorManager::GetFloorFromCameraRayTest(Vec2 point, bool) const {
  const auto hit = Raycast(Camera::Main()->ScreenPointToRay(point), Layer("Floor_Volume"));
  return hit ? FindParentFloor(hit->collider->node()) : NO_FLOOR;
}

int FloorManager::DetermineFocusedFloor() const {
  return GetFloorFromCameraRayTest(Screen().size() / 2.0f, false);
}

// Unlike FindTappedFloor, this needs the plane active for its ray, and leaves it active
// afterwards.
Vec3 FloorManager::ScreenPointGroundCollisionLocation(Vec2 point) {
  if (FloorSelectorCollider) FloorSelectorCollider->node().SetActive(true);
  return SelectorPlaneHit(Camera::Main()->ScreenPointToRay(point));
}

Vec3 FloorManager::SelectorPlaneHit(const Ray& ray) const {
  return FloorSelectorCollider ? PointOf(FloorSelectorCollider->Raycast(ray)) : kZero;
}

FloorGroup* FloorManager::GetFloorGroup(int floor) const {
  for (FloorGroup* group : floorGroups) {
    if (group && group->Position == floor) return group;
  }
  return nullptr;
}

// Starts from NO_FLOOR, so an empty list gives NO_FLOOR, which ShowTopFloor tests before it
// changes floors.
int FloorManager::GetTopmostFloor() const {
  int topmost = NO_FLOOR;
  for (const auto& group : floorGroups) topmost = std::max(topmost, group->Position);
  return topmost;
}

int FloorManager::FindParentFloor(const Node& object) const {
  const FloorGroup* group = FindParentFloorGroup(object);
  return group ? group->Position : NO_FLOOR;
}

FloorGroup* FloorManager::FindParentFloorGroup(const Node& object) const {
  return object.GetInParents<FloorGroup>();
}

std::vector<Node*> FloorManager::GetAllNonFloorObjects() const {
  std::vector<Node*> objects;
  for (Node* top : Scene::Current().root().children()) {
    if (top->Get<FloorGroup>() || top->name() == "OutsideGrounds") continue;
    for (const MeshRenderer* renderer : top->GetAllInChildren<MeshRenderer>()) {
      if (renderer->enabled() && renderer->node().layer != Layer("Do_Not_Disable")) {
        objects.push_back(&renderer->node());
      }
    }
  }
  return objects;
}

void FloorManager::ShowAllFloors(bool) {
  for (const auto& group : floorGroups) group->Show(true, false);
  currentFloor = GetTopmostFloor();
  RefreshVisibilityOfItemsOnCurrentFloor();
}

void FloorManager::ExitIndoors() {
  ShowAllFloors(false);
  // ShowAllFloors has just set currentFloor to the topmost floor, so the outdoor value must come
  // after it, and the items need a second refresh.
  currentFloor = NO_FLOOR;
  RefreshVisibilityOfItemsOnCurrentFloor();
}

void FloorManager::ShowTopFloor() {
  if (GetTopmostFloor() != NO_FLOOR) FloorChanged(GetTopmostFloor(), {}, true);
}

void FloorManager::FloorChanged(int floor, std::optional<Vec3> cameraStartingPos,
                                bool animateCamera) {
  // currentFloor changes first because the calls below read it. The old value is kept for the
  // camera, whose rise depends on the difference between the two.
  const int previous = std::exchange(currentFloor, floor);
  RefreshFloorVisibility(true, true);
  if (animateCamera) AnimateCameraToCurrentFloor(previous, cameraStartingPos);
  ToggleFloorColliders();
  if (roofEntity) {
    floor == NO_FLOOR ? roofEntity->AnimateRoofToInPosition() : roofEntity->AnimateRoofToElevated();
  }
  RefreshVisibilityOfItemsOnCurrentFloor();
}

// NO_FLOOR counts as a match for each group, so outdoors the whole building shows. With floors 0,
// 1 and 2 and currentFloor 1, group 1 is shown and the others are hidden. The selector's own value
// matches no group, so a call in that state would hide them all.
void FloorManager::RefreshFloorVisibility(bool doAnimation, bool forFloorChanged) {
  for (const auto& group : floorGroups) {
    if (group->Position == currentFloor || currentFloor == NO_FLOOR) {
      group->Show(true, doAnimation);
    } else {
      group->Hide(doAnimation, forFloorChanged);
    }
  }
}

void FloorManager::RefreshVisibilityOfItemsOnCurrentFloor() {
  RefreshUserAnnotationVisibility();
  if (ExploreLogic::Instance) ExploreLogic::Instance->RefreshPOIVisibility();
}

void FloorManager::RefreshUserAnnotationVisibility() {
  if (userAnnotation) userAnnotation->RefreshVisibilityOnFloor();
}

// Outdoors no Position matches, so all floor colliders go off.
void FloorManager::ToggleFloorColliders() {
  for (const auto& group : floorGroups) {
    SetActiveIfPresent(group->FloorCollider, group->Position == currentFloor);
  }
}

void FloorManager::ResetFloorsToDefaultFocus() {
  for (const auto& group : floorGroups) group->ResetToDefaultFocus();
}

void FloorManager::RestoreAllWallsToFullHeight() {
  for (const auto& group : floorGroups) group->RestoreWallsToFullHeight();
}

void FloorManager::DisableFloorShadows() {
  for (const auto& group : floorGroups) group->DisableFloorShadow();
}

void FloorManager::SetBuildingColliders(bool on) {
  for (const auto* revealer : FindComponents<FloorSelectorRevealer>()) {
    if (auto* collider = revealer->node().Get<Collider>()) collider->SetEnabled(on);
  }
}

void FloorManager::SetActiveIfPresent(Node* object, bool active) {
  if (object) object->SetActive(active);
}

void FloorManager::UpdateFadeMaterialAlpha(float alpha) {
  if (FadeMaterial) FadeMaterial->color.a = alpha;
}

}  // namespace guide
