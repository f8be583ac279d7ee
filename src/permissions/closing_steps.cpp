/*
 * Drives the two closing screens. The Bluetooth one leaves by itself soon after it has opened, or
 * on a button, and both ways go through Leave, which slides the sheet off and opens the download
 * gate. The notify-me one takes its welcome text and zone outline from the guide, shows a waiting
 * indicator for a second and then opens itself.
 */
#include "permissions/closing_steps.h"

#include "device/location_services_manager.h"
#include "engine/bridge/device.h"
#include "engine/widgets/image.h"
#include "permissions/permission_flow.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

constexpr Vec2 kFarAway{0, -1000};
constexpr Seconds kLongSlide = 0.5f;
constexpr Seconds kLocatingTime = 1;
constexpr Seconds kPauseBeforeOpening = 0.5f;

}  // namespace

void PermissionsBleScreen::OnAwake() {
  Instance = this;
  RT->SetAnchoredPosition(kSheetAway);
}

void PermissionsBleScreen::Initialize() { OpenDownloadGate(); }

void PermissionsBleScreen::OnUpdate() {
  if (!FinishedOpening || Closing) return;
  // exchange returns the old value: with BleEnabled still false, the first update after opening
  // only sets it, and the second one leaves.
  if (std::exchange(BleEnabled, true)) NoThanksButtonClicked();
}

void PermissionsBleScreen::NoThanksButtonClicked() {
  // Set first, so that OnUpdate does not start the closing again while the sheet slides away.
  Closing = true;
  Leave();
}

void PermissionsBleScreen::AllowLocationButtonClicked() {
  Log("AllowLocationButtonClicked()");
  Leave();
}

void PermissionsBleScreen::Leave() {
  Manager->Close(kClosingStepIndex, Slide, kSheetSlide, kSheetAway);
  if (Image* backdrop = node().Get<Image>()) backdrop->SetEnabled(false);
  OpenDownloadGate();
}

void PermissionsNotifyMeScreen::OnStart() { RT->SetAnchoredPosition(kFarAway); }

void PermissionsNotifyMeScreen::SetMobileInterface(GuidePtr MI) {
  MInterface = std::move(MI);
  WelcomeLabel->SetText("Welcome to the " + MInterface->FirstTitle());
  // Cleared before the early return, so that a guide without zones does not keep the outline of
  // the one before it.
  RootZonePolygon.clear();
  if (MInterface->zone->zones.empty()) return;
  for (const QvxLatLng& point : MInterface->zone->zones.front()->points) {
    RootZonePolygon.emplace_back(point.longitude, point.latitude);
  }
}

void PermissionsNotifyMeScreen::Initialize() {
  Log("NotifyMeScreen::Showing Preloader");
  Device::Get().ShowWaitingIndicator("Please Wait", "Locating you...");
  After(kLocatingTime, [this] {
    Device::Get().HideWaitingIndicator();
    Log("Checking User Is On Site");
    const Vec2 position = LocationServicesManager::Instance->GetCurrentPosition();
    // The result goes to the log only; the screen opens either way.
    Log("{}", IsPointInPolygon4(RootZonePolygon, position) ? "ON SITE!" : "NOT ON SITE!");
    StartRoutine(PauseAndOpen(kPauseBeforeOpening));
  });
}

Routine PermissionsNotifyMeScreen::PauseAndOpen(Seconds delay) {
  Log("PermissionsNotifyMeScreen->PauseAndOpen::{}", delay);
  co_await Wait(delay);
  Manager->Open(kClosingStepIndex, Slide, kLongSlide);
}

void PermissionsNotifyMeScreen::NoThanksButtonClicked() {
  Log("No Thanks Button Clicked!");
  Manager->Close(kClosingStepIndex, Slide, kLongSlide, kFarAway);
}

void PermissionsNotifyMeScreen::NotifyMeButtonClicked() {
  Log("NotifyMe Button Clicked!");
  Manager->Close(kClosingStepIndex, Slide, kLongSlide, kFarAway);
  // Waits as long as the slide takes, so the answer is passed on once the sheet is away.
  After(kLongSlide, [this] { PopupComplete(true); });
}

}  // namespace guide
