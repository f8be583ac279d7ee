#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

// A venue's flow has one of these two as its last screen.
namespace guide {

inline constexpr int kClosingStepIndex = 3;

// Bluetooth counts as always available, so this step only ends the flow.
class PermissionsBleScreen : public UIScreen {
 public:
  static inline Handle<PermissionsBleScreen> Instance;

  GuidePtr MInterface;
  bool FinishedOpening = false;
  bool Closing = false;
  bool BleEnabled = false;

  void Initialize();
  void NoThanksButtonClicked();
  void AllowLocationButtonClicked();
  void NextScreen() {}
  void PopupComplete(bool /*result*/) {}
  void OnLocationServicesInitializationSucceeded() {}
  void OnLocationServicesInitializationFailed() {}

  void OnAwake() override;
  void OnBeginOpening() override { FinishedOpening = false; }
  void OnCompleteOpening() override { FinishedOpening = true; }
  void OnUpdate() override;
  void SetMobileInterface(GuidePtr MI) override { MInterface = std::move(MI); }

 private:
  void Leave();
};

// Welcomes the visitor and offers notifications. Nothing starts it, and both answers only close it.
class PermissionsNotifyMeScreen : public UIScreen {
 public:
  static inline Handle<PermissionsNotifyMeScreen> Instance;

  Handle<Text> WelcomeLabel;
  // x is the longitude and y the latitude.
  std::vector<Vec2> RootZonePolygon;
  Handle<Button> NoThanksButton, NotifyMeButton;
  GuidePtr MInterface;

  void Initialize();
  void NoThanksButtonClicked();
  void NotifyMeButtonClicked();
  void PopupComplete(bool /*result*/) {}

  void OnAwake() override { Instance = this; }
  void OnStart() override;
  void SetMobileInterface(GuidePtr MI) override;

 private:
  Routine PauseAndOpen(Seconds delay);
};

}  // namespace guide
