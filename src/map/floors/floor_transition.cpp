#include "map/floors/floor_transition.h"

#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"

namespace guide {

Routine BringMapToFloor(Handle<Component> host, int floor, Seconds pause, bool moveOtherFloors,
                        Action finished) {
  constexpr Seconds kIsolationTime = 1;
  const Handle<FloorManager> floors = FloorManager::Instance;
  // What to do depends on where the floors end up, so a flight is waited out before deciding.
  if (floors && Tarvelon_Camera::Instance && Tarvelon_Camera::Instance->isAnimatingTransition) {
    floors->WhenLanded([=] {
      if (host) host->StartRoutine(BringMapToFloor(host, floor, pause, moveOtherFloors, finished));
    });
    co_return;
  }
  const bool isolated = FloorManager::FloorIsIsolated;
  const bool selecting = FloorManager::FloorSelectorEnabled;
  const Action isolate = [=] {
    // A press kept for the end of the flight has started another, and this one is stale.
    if (Tarvelon_Camera::Instance && Tarvelon_Camera::Instance->isAnimatingTransition) return;
    floors->IsolateFloor(floor, kIsolationTime, finished, moveOtherFloors && !isolated, isolated);
  };

  if (!floors || (isolated && floors->currentFloor == floor)) {
    RunIfSet(finished);
  } else if (floor == kNoFloor) {
    if (isolated) {
      floors->ToggleFloorSelector([=] { floors->ToggleFloorSelector(finished); });
    } else {
      selecting ? floors->ToggleFloorSelector(finished) : RunIfSet(finished);
    }
  } else if (!floors->GetFloorGroup(floor)) {
    // Isolating it would leave a map with nothing to stand on.
    LogWarning("The model has no floor {}", floor);
  } else if (isolated || selecting) {
    isolate();
  } else {
    floors->ToggleFloorSelector([=] {
      if (pause > 0) {
        host->After(pause, isolate);
      } else {
        isolate();
      }
    });
  }
  co_return;
}

}  // namespace guide
