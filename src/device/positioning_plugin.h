#pragma once

#include "core/guide.h"
#include "engine/bridge/plugin.h"

namespace guide::IndoorAtlas {

// The positioning plugin. It gives its newest fix, and latitude and longitude 0 while it has none.
class IALocationManager {
 public:
  IALocationManager();

  void Initialize(bool USEIA);
  bool IsInitialized() const { return Initialized; }
  void StartLocationServices() { LocationManager.Call("StartLocationUpdates"); }
  void StopLocationServices() { LocationManager.Call("StopLocationUpdates"); }
  double GetCurrentLatitude() const { return LocationManager.Call<double>("GetCurrentLatitude"); }
  double GetCurrentLongitude() const { return LocationManager.Call<double>("GetCurrentLongitude"); }
  int GetCurrentFloor() const { return LocationManager.Call<int>("GetCurrentFloor"); }

 private:
  Plugin LocationManagerClass;
  Plugin LocationManager;
  bool Initialized = false;
};

}  // namespace guide::IndoorAtlas
