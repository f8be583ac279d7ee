/*
 * Runs the opening question of the permission flow and picks what follows it. OnAwake hides the
 * question and schedules Check, which shows it, moves on through NextStep, or gives up through
 * NotAtLocation. The buttons lead the same two ways: one to the next step, the other to the
 * download gate and the map.
 */
#include "permissions/intro_step.h"

#include "core/app_specific_properties.h"
#include "device/location_services_manager.h"
#include "device/system_permissions_manager.h"
#include "engine/storage/preferences.h"
#include "permissions/location_step.h"
#include "permissions/permission_flow.h"
#include "permissions/wifi_step.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

constexpr Seconds kPartFade = 1;
constexpr Seconds kFadeToMap = 2;

}  // namespace

void PermissionsIntroScreen::OnAwake() {
  Instance = this;
  const VenueSettings& venue = *AppSpecificProperties::Instance;
  BackgroundImage->texture = venue.PermissionsBackgroundImage;
  if (AppSpecificProperties::LOCATION_REQUIRED &&
      LocationServicesManager::Instance->IsExplicitlyEnabledByUser()) {
    Log("LocationServices is Enabled!");
    SystemPermissionsManager::Instance->InitiateOnsiteSearch(nullptr);
  }
  Log("Check LocationServices Enabled");
  // Stays hidden until FadeIn, so a visitor whom Check sends elsewhere does not see the question.
  TextCG->alpha = 0;
  After(0, [this] { Check(); });
  PleaseAllowLocationLabel_t->SetText("Are you currently at the " + venue.GUIDE_NAME + "?");
}

// Asks in turn whether the venue needs a location, whether the visitor has allowed it and whether
// they are on site. Only one who has not allowed it gets the question here.
void PermissionsIntroScreen::Check() {
  if (!AppSpecificProperties::LOCATION_REQUIRED) {
    Log("Location Not Required!");
    return NotAtLocation();
  }
  if (!LocationServicesManager::Instance->IsExplicitlyEnabledByUser()) {
    Log("Not Enabled");
    SetButtonsInteractable(true);
    return FadeIn();
  }
  Log("Location Services *IS* Enabled!");
  if (LocationServicesManager::Instance->isUserOnsite()) {
    NextStep();
    return Log("On Site");
  }
  Log("Not On Site!");
  SetButtonsInteractable(false);
  // No action is passed for a find, as this step ends right below.
  SystemPermissionsManager::Instance->InitiateOnsiteSearch(nullptr);
  NotAtLocation();
}

void PermissionsIntroScreen::OnBeginOpening() {
  LogError("PermissionsIntroScreen->BeginOpening()");
  // The check at the start may have put the question away without ever showing it.
  BGCG->FadeTo(1, kStepFade);
  // Check turns the buttons off when it finds the visitor off site, so a reopened question has to
  // turn them on again.
  SetButtonsInteractable(true);
  FadeIn();
}

void PermissionsIntroScreen::AllowLocationButtonClicked() {
  Preferences::SetInt(LocationServicesManager::kExplicitlyPermittedLocation, 1);
  NextStep();
}

void PermissionsIntroScreen::NotAtLocationButtonClicked() {
  OpenDownloadGate();
  Manager->Close(kIndex, Fade, kStepFade);
}

void PermissionsIntroScreen::NotAtLocation() {
  Log("Not At Location");
  OpenDownloadGate();
  BGCG->FadeTo(0, kPartFade);
  CG->SetShown(false);
}

void PermissionsIntroScreen::FadeIn() { TextCG->FadeTo(1, kPartFade); }

void PermissionsIntroScreen::NextStep() {
  // A visible screen fades out over two seconds; one already at alpha 0 is just hidden.
  if (CG->alpha > 0) {
    Manager->Close(kIndex, Fade, kFadeToMap);
  } else {
    CG->SetShown(false);
  }
  if (AppSpecificProperties::Instance->REQUIRES_WIFI) {
    return Manager->Open(PermissionsWifiScreen::kIndex, Fade, kStepFade);
  }
  // Started rather than opened: the location step may preview a marker on the map first, and opens
  // its own sheet after that.
  PermissionsDisplayLocationScreen::Instance->Initialize();
}

void PermissionsIntroScreen::SetButtonsInteractable(bool interactable) {
  AtLocationButton->SetInteractable(interactable);
  NotAtLocationButton->SetInteractable(interactable);
}

}  // namespace guide
