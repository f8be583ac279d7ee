#pragma once

#include "core/guide.h"
#include "engine/bridge/plugin.h"

namespace guide {

// Starts and stops the beacon plugin, which sends each reading to an object's "addOrRenewNearby".
class BeaconManager {
 public:
  static inline Plugin& androidPlugin = SceneStatic<Plugin>();
  static inline bool& isRanging = SceneStatic(false);

  static void StartRanging(const std::string& uuid, const std::string& callbackgo);
  static void StopRanging();
};

}  // namespace guide
