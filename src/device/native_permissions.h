#pragma once

#include "core/guide.h"
#include "engine/bridge/plugin.h"

namespace guide {

// The system's runtime permissions, through the permissions plugin.
class NativePermissionsAndroid {
 public:
  // The plugin receives these numbers.
  enum class PermissionType {
    ACCESS_COARSE_LOCATION = 0,
    ACCESS_FINE_LOCATION = 1,
    RECORD_AUDIO = 2,
    WRITE_EXTERNAL_STORAGE = 3,
  };

  static inline bool& Initialized = SceneStatic(false);
  static inline Plugin& NPClass = SceneStatic<Plugin>();

  static void Initialize();
  static void EnsureInitialized();
  static bool IsPermissionGiven(PermissionType PT);
  static bool IsPermissionRefused(PermissionType PT);
  // Once the visitor has answered, the object `GOName` gets one of the two texts at `FunctionName`.
  static void RequestPermission(const std::vector<PermissionType>& Permissions,
                                const std::string& GOName, const std::string& FunctionName,
                                const std::string& SucceededMsg, const std::string& FailedMsg);

  // Both the coarse and the fine location permission.
  static bool IsLocationGiven();
  // Either of them.
  static bool IsLocationRefused();
};

}  // namespace guide
