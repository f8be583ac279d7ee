/*
 * Checks about once a second whether the visitor is on site and starts or stops location updates
 * to match. A search leaves an action that the next on-site check takes and runs. Leaving takes
 * several off-site checks, so that a stray fix does not switch positioning off. Permission
 * requests go out under this object's name and come back as texts that Awake sorts to the
 * handlers.
 */
#include "device/system_permissions_manager.h"

#include "core/app_specific_properties.h"
#include "core/messenger.h"
#include "device/location_services_manager.h"
#include "device/native_permissions.h"
#include "engine/bridge/device.h"

namespace guide {
namespace {

using NativePermission = NativePermissionsAndroid::PermissionType;

constexpr Seconds kCheckInterval = 1.0f;
constexpr int kOffSiteReadingsTolerated = 5;
const std::string kReplyMethod = "OnPermissionAnswer";

// The two enums number things differently: ExternalStorage is 0 here but 3 for the plugin, where 0
// means coarse location. Convert through this function, never by a cast.
NativePermission ToNative(SystemPermissionsManager::PermissionType type) {
  return type == SystemPermissionsManager::PermissionType::Location
             ? NativePermission::ACCESS_FINE_LOCATION
             : NativePermission::WRITE_EXTERNAL_STORAGE;
}

}  // namespace

void SystemPermissionsManager::Awake() {
  Instance = this;
  Expose<std::string>(kReplyMethod, [this](std::string answer) {
    // These texts must match those that RequestPermission builds; an unknown one is ignored.
    if (answer == "LocationSucceeded") OnLocationSucceeded();
    if (answer == "LocationFailed") OnLocationFailed();
    if (answer == "ExternalStorageSucceeded") OnExternalStorageSucceeded();
    if (answer == "ExternalStorageFailed") OnExternalStorageFailed();
  });
}

void SystemPermissionsManager::Update() {
  // The wait starts at 0, so the first frame checks at once.
  if (OnSiteModeratorWaitTime > 0) {
    OnSiteModeratorWaitTime -= Time::Delta();
    return;
  }
  OnSiteModeratorWaitTime = kCheckInterval;
  if (!NativePermissionsAndroid::IsLocationGiven()) {
    // Without the permission no position is judged, and the count of off-site checks is left as it
    // was.
    CurrentUserLocationStaus = UserOnsiteStatus::UserLocationUnknown;
  } else if (LocationServicesManager::Instance->isUserOnsite()) {
    FoundOnSite();
  } else {
    FoundOffSite();
  }
}

void SystemPermissionsManager::FoundOnSite() {
  // The pending action reads the status and may start another search, so both are settled first.
  CurrentUserLocationStaus = UserOnsiteStatus::UserLocationOnsite;
  // The slot is emptied before the action runs, so a search begun by the action keeps its own.
  Guard([this] { RunIfSet(std::exchange(OnFoundAction, nullptr)); });
  Messenger<bool>::Broadcast(MessengerMessageType::UserLocationOnSite, true);
  // The broadcast above goes out on each on-site check, but updates are started only on the change
  // to on site.
  if (!std::exchange(userWasOnSite, true))
    LocationServicesManager::Instance->startLocationUpdates();
  userOffSiteCount = 0;
}

void SystemPermissionsManager::FoundOffSite() {
  CurrentUserLocationStaus = UserOnsiteStatus::UserLocationOffsite;
  // The count rises only after the visitor has been on site, so updates begun by a search go on
  // until then. Five off-site checks are tolerated and the sixth stops the updates; an on-site
  // check or a new search in between starts the count again.
  if (!userWasOnSite || ++userOffSiteCount <= kOffSiteReadingsTolerated) return;
  LocationServicesManager::Instance->stopLocationUpdates();
  userOffSiteCount = 0;
  userWasOnSite = false;
}

void SystemPermissionsManager::InitiateOnsiteSearch(Action executeIfFound) {
  userOffSiteCount = 0;
  OnFoundAction = std::move(executeIfFound);
  LocationServicesManager::Instance->startLocationUpdates();
}

bool SystemPermissionsManager::onSitePermissionsEnabled() const {
  if (AppSpecificProperties::Instance->REQUIRES_WIFI && !IsWifiEnabled()) return false;
  return NativePermissionsAndroid::IsLocationGiven();
}

bool SystemPermissionsManager::IsWifiEnabled() const {
  return Device::Get().editor_mode || IsWifiEnabledAndConnectedToWifi();
}

bool SystemPermissionsManager::IsWifiEnabledAndConnectedToWifi() const {
  // Judged by the connection, not by whether the Wi-Fi radio is switched on.
  return Device::Get().InternetReachability() == Reachability::kLocalAreaNetwork;
}

bool SystemPermissionsManager::SetWifiEnabled(bool enabled) {
  if (Device::Get().editor_mode) return true;
  const Plugin wifi = Plugin::CurrentActivity().Call<Plugin>("getSystemService", "wifi");
  return wifi.Call<bool>("setWifiEnabled", enabled);
}

bool SystemPermissionsManager::IsPermissionAvailable(PermissionType type) const {
  return NativePermissionsAndroid::IsPermissionGiven(ToNative(type));
}

int SystemPermissionsManager::GetPermissionType(PermissionType type) {
  return static_cast<int>(ToNative(type));
}

void SystemPermissionsManager::RequestPermission(PermissionType type) {
  // The prefix tells the answers apart, since both kinds of request reply to the same method.
  const std::string name = type == PermissionType::Location ? "Location" : "ExternalStorage";
  NativePermissionsAndroid::RequestPermission({ToNative(type)}, node().name(), kReplyMethod,
                                              name + "Succeeded", name + "Failed");
}

}  // namespace guide
