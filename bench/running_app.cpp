/*
 * Brings a session to the state in which the map benchmarks start, by driving it as a visitor
 * would, and records the work of each frame during an action.
 */
#include "running_app.h"

#include "content/content_controller.h"
#include "map/map_controls.h"

namespace bench {

RunningApp::RunningApp() {
  visitor.Until("NotAtLocationButton");
  visitor.Do("tap NotAtLocationButton");
  visitor.Until("Maps");
  visitor.WaitFor([] { return !guide::ContentController::downloading_content; }, 60);
}

void RunningApp::ShowFloor(int floor) {
  guide::IMapControls::Instance->transitionToFloor(floor, nullptr);
  visitor.Wait(8);
}

std::vector<double> RunningApp::FrameTimes(const std::function<void()>& act) {
  std::vector<double> times;
  visitor.after_frame = [&] {
    times.push_back(visitor.last_frame_work().count());
    return true;
  };
  act();
  // The hook refers to the local list, so it must not outlast this call.
  visitor.after_frame = nullptr;
  return times;
}

}  // namespace bench
