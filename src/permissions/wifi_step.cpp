#include "permissions/wifi_step.h"

#include "core/app_specific_properties.h"
#include "device/system_permissions_manager.h"
#include "engine/bridge/device.h"
#include "permissions/location_step.h"
#include "permissions/permission_flow.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

constexpr Seconds kSuccessShown = 2.5f;

}  // namespace

void PermissionsWifiScreen::OnAwake() {
  BackgroundImage->texture = AppSpecificProperties::Instance->PermissionsBackgroundImage;
  CG->alpha = 0;
  Instance = this;
}

void PermissionsWifiScreen::OnEnableEvent() {
  if (!WifiEnabled && SystemPermissionsManager::Instance) WifiEnabled = IsOnWifi();
}

bool PermissionsWifiScreen::IsOnWifi() const {
  return (onlyCheckForOn && Device::Get().editor_mode) ||
         SystemPermissionsManager::Instance->IsWifiEnabledAndConnectedToWifi();
}

void PermissionsWifiScreen::OnBeginOpening() {
  FinishedOpening = Closing = false;
  WifiEnabled = IsOnWifi();
  ShowView(WifiEnabled);
  if (WifiEnabled) WaitTime = 0;
}

void PermissionsWifiScreen::ShowView(bool connected) {
  PleaseAllowWifiLabel_t->SetText(connected ? "WiFi Connected!"
                                            : "For a content download, \nplease connect to wifi:");
  for (Text* instruction : {Instruction1_t, Instruction2_t, Instruction3_t}) {
    instruction->node().SetActive(!connected);
  }
  RefuseWifiButton->node().SetActive(!connected);
  SuccessImage->node().SetActive(connected);
}

void PermissionsWifiScreen::OnUpdate() {
  if (!FinishedOpening || Closing) return;
  if (!WifiEnabled) {
    Log("Wifi Not Enabled - onlyCheckForOn::{}", onlyCheckForOn ? "True" : "False");
    WifiEnabled = IsOnWifi();
    return;
  }
  ShowView(true);
  // The map's flight to the location step's preview would otherwise only begin after this step.
  if (DoNextScreen) PermissionsDisplayLocationScreen::Instance->FlyToIntroduction();
  WaitTime += Time::Delta();
  if (WaitTime <= kSuccessShown) return;
  Leave();
  if (!DoNextScreen) return Log("Wifi Is Now Enabled - Closing!");
  After(kStepFade, [] { PermissionsDisplayLocationScreen::Instance->Initialize(); });
}

void PermissionsWifiScreen::NoWifiButtonClicked() {
  if (DoNextScreen) {
    OpenDownloadGate();
    return Leave();
  }
  Log("User refused wifi but we cannot continue without it!");
  Device::Get().ShowMessageBox(
      "Wifi Required",
      "You must enable wifi in order for the app to download content. Once content is downloaded, "
      "you may disable wifi again if you wish.",
      "OK");
}

void PermissionsWifiScreen::Leave() {
  Closing = true;
  Manager->Close(kIndex, Fade, kStepFade);
}

}  // namespace guide
