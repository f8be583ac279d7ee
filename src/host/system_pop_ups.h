#pragma once

#include "host/simulated_device.h"

namespace host {

// Adds the canvas on which the device's own pop-ups show, over everything of the app's: the
// permission prompt, the message box and the waiting indicator.
void AddSystemPopUps(SimulatedDevice& device, const std::string& app_name);

}  // namespace host
