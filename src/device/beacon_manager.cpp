/*
 * Creates a plugin object for each ranging session and gives it the beacon uuid and the name of
 * the object to call back.
 */
#include "device/beacon_manager.h"

#include "device/plugin_classes.h"

namespace guide {

void BeaconManager::StartRanging(const std::string& uuid, const std::string& callbackgo) {
  // Sets the flag and tests its old value in one step, so a repeated start leaves the running
  // session alone.
  if (std::exchange(isRanging, true)) return;
  androidPlugin = Plugin::Class(kBeaconPlugin).New(Plugin::CurrentActivity());
  androidPlugin.Call("Initilize", uuid, callbackgo);
}

void BeaconManager::StopRanging() {
  isRanging = false;
  androidPlugin.Call("Deinitilize");
}

}  // namespace guide
