#pragma once

#include "core/guide.h"

namespace guide {

// Whether the visitor may be located, whether they are on site, and whether downloads may start.
class SystemPermissionsManager : public Component {
 public:
  enum class UserOnsiteStatus {
    UserLocationOnsite = 0,
    UserLocationOffsite = 1,
    UserLocationUnknown = 2,
  };
  enum class PermissionType { ExternalStorage = 0, Location = 1 };

  static inline Handle<SystemPermissionsManager> Instance;

  // Location is permitted and, where the venue requires it, the device is on Wi-Fi.
  bool onSitePermissionsEnabled() const;
  bool IsWifiEnabled() const;
  bool IsWifiEnabledAndConnectedToWifi() const;
  bool IsBluetoothLowEnergyAvailable() const { return true; }
  bool SetWifiEnabled(bool enabled);
  // The action, if any, runs once, when the visitor is next found on site; wrap it in WhileAlive.
  // It replaces that of an earlier search.
  void InitiateOnsiteSearch(Action executeIfFound);

  void OnPermissionRequestSucceeeded(PermissionType type) { OnPermissionSucceeded(type); }
  void OnPermissionRequestFailed(PermissionType type) { OnPermissionFailed(type); }
  bool IsPermissionAvailable(PermissionType type) const;
  // The plugin's number for it.
  static int GetPermissionType(PermissionType type);
  // The answer goes to the handlers below.
  void RequestPermission(PermissionType type);
  void OnLocationSucceeded() {}
  void OnLocationFailed() {}
  void OnExternalStorageSucceeded() {}
  void OnExternalStorageFailed() {}

  Action OnFoundAction;
  // Refreshed once a second.
  UserOnsiteStatus CurrentUserLocationStaus = UserOnsiteStatus::UserLocationUnknown;
  Event<PermissionType> OnPermissionSucceeded;
  Event<PermissionType> OnPermissionFailed;
  // The download gate: every way out of the permission flow opens it, and nothing closes it.
  bool SafeToStartDL = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FoundOnSite();
  void FoundOffSite();

  bool userWasOnSite = false;
  int userOffSiteCount = 0;
  Seconds OnSiteModeratorWaitTime = 0;
};

}  // namespace guide
