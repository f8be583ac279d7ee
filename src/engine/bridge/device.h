#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace engine {

class PluginObject;

enum class Reachability { kNone, kCarrier, kLocalAreaNetwork };
enum class Proximity { kFar = 0, kNear = 1 };

// The device that the app runs on. A host derives from it and attaches itself to the scene;
// without one, the device lies flat on Wi-Fi and has no plugins.
class Device : public Object {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepTimeout = -2;

  static Device& Get();
  // Makes this the current scene's device for as long as both exist.
  void Attach();

  // Degrees clockwise from true north.
  virtual float CompassHeading() const { return 0; }
  // In units of gravity: (0, -1, 0) upright, (0, 0, -1) lying on its back.
  virtual Vec3 Acceleration() const { return {0, 0, -1}; }
  // The system's own last fix: x latitude, y longitude.
  virtual Vec2 LastLocation() const { return {0, 0}; }
  virtual Reachability InternetReachability() const { return Reachability::kLocalAreaNetwork; }
  virtual Proximity CurrentProximity() const { return Proximity::kFar; }
  // The receiver's exposed "OnProximityChange" gets each new Proximity.
  void SetProximityReceiver(Node& receiver);

  // The app's own folder. Without a host it is a temporary one that goes with the scene.
  virtual std::filesystem::path DataFolder() const;
  // Hands a link to the system; false when no app takes it.
  virtual bool OpenUrl(const std::string& /*url*/) { return false; }

  // The system's own pop-ups.
  virtual void ShowMessageBox(const std::string& /*title*/, const std::string& /*text*/,
                              const std::string& /*button*/) {}
  virtual void ShowWaitingIndicator(const std::string& /*title*/, const std::string& /*text*/) {}
  virtual void HideWaitingIndicator() {}

  // What stands behind Plugin.
  virtual std::shared_ptr<PluginObject> FindClass(std::string_view /*name*/) { return nullptr; }
  virtual std::shared_ptr<PluginObject> CurrentActivity() { return nullptr; }

  // The app's wishes, for the host to honour.
  bool compass_enabled = false;
  bool gyroscope_enabled = false;
  bool location_service_enabled = false;
  int sleep_timeout = kSystemSleepTimeout;  // seconds, or one of the two constants

  // The app runs in an authoring tool, without sensors or plugins to rely on.
  bool editor_mode = false;
};

}  // namespace engine
