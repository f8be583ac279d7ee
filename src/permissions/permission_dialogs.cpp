#include "permissions/permission_dialogs.h"

#include "core/app_specific_properties.h"
#include "device/native_permissions.h"
#include "device/system_permissions_manager.h"
#include "map/camera/map_camera.h"
#include "map/labels/user_annotation.h"
#include "permissions/closing_steps.h"
#include "permissions/intro_step.h"
#include "permissions/location_step.h"
#include "permissions/permission_flow.h"
#include "permissions/wifi_step.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "ui/dialogs.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

void OpenStep(const UIScreen& step) {
  step.Manager->Open(step.ScreenIndex, UIScreen::Fade, kStepFade);
}

}  // namespace

void PermissionCheckDialog::OnAwake() {
  Instance = this;
  dialogOpen = false;
  CG->alpha = 0;
}

void PermissionCheckDialog::SetThemeColor(Color C) {
  for (Button* button : {LocationButton, WifiButton, BluetoothButton}) {
    button->node().Require<Image>().color = C;
  }
}

void PermissionCheckDialog::showDialog() {
  dialogOpen = true;
  Manager->Open(kIndex, Fade, kDialogFade);
}

void PermissionCheckDialog::closeDialog() {
  dialogOpen = false;
  Manager->Close(kIndex, Fade, kDialogFade);
}

void PermissionCheckDialog::OnUpdate() {
  if (!dialogOpen) return;
  const SystemPermissionsManager& permissions = *SystemPermissionsManager::Instance;
  BluetoothButton->node().SetActive(false);
  WifiButton->node().SetActive(AppSpecificProperties::Instance->REQUIRES_WIFI &&
                               !permissions.IsWifiEnabled());
  LocationButton->node().SetActive(!NativePermissionsAndroid::IsLocationGiven());
  if (!permissions.onSitePermissionsEnabled()) return;
  closeDialog();
  StartRoutine(StartFollowing());
}

Routine PermissionCheckDialog::StartFollowing() {
  // The button does nothing until the on-site check has noticed the new permission.
  const SystemPermissionsManager& permissions = *SystemPermissionsManager::Instance;
  while (permissions.CurrentUserLocationStaus ==
         SystemPermissionsManager::UserOnsiteStatus::UserLocationUnknown) {
    if (!permissions.onSitePermissionsEnabled()) co_return;
    co_await NextFrame();
  }
  if (Tarvelon_Camera::Instance->isFollowMeModeActive) co_return;
  // The location step asked for this permission and is searching with it. The button's search
  // would take the place of the step's, and the step would never hand the map back.
  const Handle step = PermissionsDisplayLocationScreen::Instance;
  if (step && step->IsUnderWay()) co_return;
  // The press was for the map; a visitor who has turned to another tab meanwhile keeps it.
  const UIMapOverlayScreen& map = *UIMapOverlayScreen::Instance;
  if (!map.FollowMeUIButton || !map.FollowMeUIButton->node().active_in_scene()) co_return;
  if (UserAnnotation::Instance) UserAnnotation::Instance->forceUpdatePos();
  UIMapOverlayScreen::Instance->OnFollowMeButtonTapped();
}

void PermissionCheckDialog::locationButtonTapped() {
  closeDialog();
  if (NativePermissionsAndroid::IsLocationRefused()) return ShowLocationSettingsDialog();
  OpenStep(*PermissionsIntroScreen::Instance);
}

void PermissionCheckDialog::wifiButtonTapped() {
  PermissionsWifiScreen::Instance->onlyCheckForOn = true;
  OpenStep(*PermissionsWifiScreen::Instance);
  closeDialog();
}

void PermissionCheckDialog::bleButtonTapped() {
  if (PermissionsBleScreen::Instance) PermissionsBleScreen::Instance->Initialize();
}

void SystemSettingsDialog::OnAwake() {
  Instance = this;
  CG->alpha = 0;
}

void SystemSettingsDialog::showDialog(std::string title, std::string description) {
  TitleText_t->SetText(std::move(title));
  DescriptionText_t->SetText(std::move(description));
  Manager->Open(kIndex, Fade, kDialogFade);
}

void SystemSettingsDialog::closeDialog() { Manager->Close(kIndex, Fade, kDialogFade); }

}  // namespace guide
