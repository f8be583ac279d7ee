#pragma once

#include "drive/driver.h"

namespace bench {

// The sample on the phone, with its guide downloaded and the visitor not located.
struct RunningApp {
  RunningApp();

  void ShowFloor(int floor);
  // How long each frame's work, apart from drawing, takes while `act` works the app; in seconds.
  std::vector<double> FrameTimes(const std::function<void()>& act);

  host::Session session{{}};
  drive::Driver visitor{session};
};

}  // namespace bench
