#include "permissions/permission_flow.h"

#include "device/system_permissions_manager.h"
#include "permissions/permission_dialogs.h"

namespace guide {

void OpenDownloadGate() { SystemPermissionsManager::Instance->SafeToStartDL = true; }

void ShowLocationSettingsDialog() {
  SystemSettingsDialog::Instance->showDialog(
      "Enable Location", "To use the app onsite enable location in the settings panel.");
}

}  // namespace guide
