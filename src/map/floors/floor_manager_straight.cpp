#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"
#include "map/hints/instructional_text.h"

namespace guide {
namespace {

constexpr Seconds kSettleTime = 1;

}  // namespace

Vec3 FloorManager::SpreadPosition(const FloorGroup& group) const {
  const float rise =
      FloorSelectorOffset * static_cast<float>(group.PositionInStackRelativeToGround);
  return group.OriginalPosition + kUp * rise;
}

void FloorManager::StepOutdoors() {
  if (!FloorIsIsolated) return;
  FloorIsIsolated = false;
  // Closing the selector brings back what isolating a floor put away.
  FloorSelectorEnabled = true;
  DisableFloorSelector(kSettleTime, nullptr);
  // A camera that follows the visitor from above stands where the roof would pass.
  if (roofEntity) roofEntity->JumpToTarget();
  ExitIndoors();
  UpdateCameraBoundsForFloor();
  if (auto* hint = FindComponent<ScreenSpaceInstructionalText>()) hint->ClearText();
}

void FloorManager::StepIndoors(int floor, Action OnComplete) {
  if (FloorIsIsolated || FloorSelectorEnabled || !GetFloorGroup(floor)) return;
  // What opening the selector would have put away.
  for (const auto& group : floorGroups) group->FloorSelectorPosition = SpreadPosition(*group);
  DisableFloorShadows();
  DisableGroundCollider();
  DisableBuildingColliders();
  DisableOutsideGrounds();
  if (roofEntity) {
    roofEntity->AnimateRoofToElevated();
    roofEntity->JumpToTarget();
  }
  IsolateFloor(floor, kSettleTime, std::move(OnComplete), false, false);
}

}  // namespace guide
