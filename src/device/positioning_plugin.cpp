/*
 * Wraps the platform's positioning object, which is created with this one but initialized
 * separately.
 */
#include "device/positioning_plugin.h"

#include "device/plugin_classes.h"

namespace guide::IndoorAtlas {

// The class is declared before the object, so it is ready when Create is called on it.
IALocationManager::IALocationManager()
    : LocationManagerClass(Plugin::Class(kPositioningPlugin)),
      LocationManager(LocationManagerClass.Call<Plugin>("Create", Plugin::CurrentActivity())) {}

void IALocationManager::Initialize(bool USEIA) {
  Log("IALocationManager->Initialize()");
  LocationManager.Call("Initialize", USEIA);
  Initialized = true;
}

}  // namespace guide::IndoorAtlas
