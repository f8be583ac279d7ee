#pragma once

#include "core/app_specific_properties.h"
#include "engine/net/web_request.h"
#include "host/simulated_device.h"
#include "support/scene_test.h"

namespace support {

// A scene on a simulated device, with a venue's settings.
class DeviceTest : public SceneTest {
 protected:
  DeviceTest() { device.Attach(); }

  template <class T>
  T& AddService() {
    return engine::CreateNode(engine::TypeName(typeid(T))).Add<T>();
  }

  // Like Pass, with the device's time going by too. Web requests get real time to keep up.
  void Run(engine::Seconds seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      if (engine::WebRequest::AnyUnderWay()) engine::WebRequest::WaitForActivity(network_patience);
      scene.Step(kFrame);
      device.Advance(kFrame);
    }
  }
  // Fails the test if that takes more than `limit`.
  void RunUntil(const std::function<bool()>& reached, engine::Seconds limit = 20) {
    for (; !reached() && limit > 0; limit -= kFrame) Run(kFrame);
    EXPECT_TRUE(reached());
  }

  host::SimulatedDevice device;
  guide::VenueSettings& venue = AddService<guide::AppSpecificProperties>();
  // The real time that a frame waits for the network; set it to 0 to sit out a hanging request.
  engine::Seconds network_patience = 0.05f;
};

}  // namespace support
