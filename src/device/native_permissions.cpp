/*
 * Asks the permissions plugin for the state of permissions and passes requests on to it. The
 * plugin class is fetched and given the activity on first use, then kept in static state shared by
 * all callers. A request returns nothing: its outcome arrives later as a message to a named
 * object.
 */
#include "device/native_permissions.h"

#include "device/plugin_classes.h"

namespace guide {

void NativePermissionsAndroid::Initialize() {
  NPClass = Plugin::Class(kPermissionsPlugin);
  NPClass.Call("Initialize", Plugin::CurrentActivity());
  Initialized = true;
}

// Each method that calls the plugin goes through here first, so callers need no set-up of their
// own.
void NativePermissionsAndroid::EnsureInitialized() {
  if (!Initialized) Initialize();
}

bool NativePermissionsAndroid::IsPermissionGiven(PermissionType PT) {
  EnsureInitialized();
  return NPClass.Call<bool>("CheckPermission", static_cast<int>(PT));
}

bool NativePermissionsAndroid::IsPermissionRefused(PermissionType PT) {
  EnsureInitialized();
  return NPClass.Call<bool>("IsPermissionRefused", static_cast<int>(PT));
}

void NativePermissionsAndroid::RequestPermission(const std::vector<PermissionType>& Permissions,
                                                 const std::string& GOName,
                                                 const std::string& FunctionName,
                                                 const std::string& SucceededMsg,
                                                 const std::string& FailedMsg) {
  Log("RequestPermission");
  EnsureInitialized();
  // The plugin takes plain numbers, so fine location goes out as 1.
  std::vector<int> numbers;
  for (const PermissionType type : Permissions) numbers.push_back(static_cast<int>(type));
  NPClass.Call("RequestPermission", numbers, GOName, FunctionName, SucceededMsg, FailedMsg);
}

bool NativePermissionsAndroid::IsLocationGiven() {
  return IsPermissionGiven(PermissionType::ACCESS_FINE_LOCATION) &&
         IsPermissionGiven(PermissionType::ACCESS_COARSE_LOCATION);
}

// This is not the opposite of IsLocationGiven: a permission that is missing need not have been
// refused, so test for each separately.
bool NativePermissionsAndroid::IsLocationRefused() {
  return IsPermissionRefused(PermissionType::ACCESS_COARSE_LOCATION) ||
         IsPermissionRefused(PermissionType::ACCESS_FINE_LOCATION);
}

}  // namespace guide
