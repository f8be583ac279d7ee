#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

namespace guide {

// Waits until the device is on Wi-Fi, at venues that require it.
class PermissionsWifiScreen : public UIScreen {
 public:
  static constexpr int kIndex = 1;
  static inline Handle<PermissionsWifiScreen> Instance;

  Handle<Text> PleaseAllowWifiLabel_t, Instruction1_t, Instruction2_t, Instruction3_t;
  Handle<Image> BackgroundImage, SuccessImage;
  Handle<Text> NoWifiLabel_t;
  Handle<Button> RefuseWifiButton;
  bool onlyCheckForOn = false;
  bool WifiEnabled = false;
  // For how long Wi-Fi has been seen.
  Seconds WaitTime = 0;
  bool FinishedOpening = false;
  bool Closing = false;
  // Without it the step only closes, and cannot be refused.
  bool DoNextScreen = true;

  void NoWifiButtonClicked();
  void AllowWifiButtonClicked() {}
  void DoNothing() {}

  void OnAwake() override;
  void OnEnableEvent() override;
  void OnBeginOpening() override;
  void OnCompleteOpening() override { FinishedOpening = true; }
  void OnUpdate() override;

 private:
  bool IsOnWifi() const;
  void ShowView(bool connected);
  void Leave();
};

}  // namespace guide
