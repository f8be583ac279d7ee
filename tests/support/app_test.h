#pragma once

#include "drive/driver.h"
#include "support/scene_test.h"

namespace support {

// The whole app on the sample venue, worked as a visitor would. Change `options`, then Launch.
// The test fails if an exception has left a hook, routine or callback.
class AppTest : public testing::Test {
 protected:
  AppTest();
  void TearDown() override;

  // The app acts from the first frame on, so the device can still be set up after this.
  void Launch();
  // Launches if need be, declines the location, and waits until the guide and its media are there.
  void ReachTheMap();
  // Driver commands, one to a line. A failure ends the test.
  void Play(std::string_view script);
  // From outdoors, without touching.
  void ShowFloor(int floor);
  bool Sees(std::string_view text) { return drive::FindOnScreen(text).has_value(); }
  host::SimulatedDevice& device() { return session->device(); }

  LogCapture log;
  host::Options options;
  std::optional<host::Session> session;
  std::optional<drive::Driver> visitor;
};

}  // namespace support
