/*
 * Decides when the notice about empty surroundings may be seen, on two levels. CG switches the
 * whole screen according to the visitor's location and navigation mode, in answer to messages; the
 * pill's alpha is worked out anew in each update from the strip, the carousel and the floor
 * selector. Both must allow it before anything shows.
 */
#include "screens/mapoverlay/no_artwork_notice.h"

#include "core/app_specific_properties.h"
#include "core/messenger.h"
#include "device/system_permissions_manager.h"
#include "map/floors/floor_manager.h"
#include "screens/nearby/nearby_strip.h"
#include "screens/nearby/zone_carousel.h"

namespace guide {
namespace {

constexpr Seconds kFadeIn = 0.3f;

// Where the app does not require a location this is false without asking the permissions manager,
// and the notice stays away altogether.
bool IsLocatedOnSite() {
  return AppSpecificProperties::LOCATION_REQUIRED &&
         SystemPermissionsManager::Instance->CurrentUserLocationStaus ==
             SystemPermissionsManager::UserOnsiteStatus::UserLocationOnsite;
}

}  // namespace

// The listeners end with the screen.
void UINoArtworkNearbyScreen::OnAwake() {
  using enum MessengerMessageType;
  content->SetText("NO " + NearbyTitle());
  Messenger<bool>::AddListener(NavigationModeEnabled, {this, &UINoArtworkNearbyScreen::Hide});
  Messenger<bool>::AddListener(NavigationModeDisabled, {this, &UINoArtworkNearbyScreen::Show});
  Messenger<bool>::AddListener(UserLocationOnSite,
                               {this, &UINoArtworkNearbyScreen::UserLocationSet_OnSite});
}

void UINoArtworkNearbyScreen::OnStart() {
  if (IsLocatedOnSite()) return;
  // No callback is needed: the screen is hidden now, and the UserLocationOnSite message shows it
  // later.
  SystemPermissionsManager::Instance->InitiateOnsiteSearch(nullptr);
  CG->SetShown(false);
}

void UINoArtworkNearbyScreen::OnUpdate() {
  const UIArtworkNearbyScreen& strip = *UIArtworkNearbyScreen::Instance;
  const bool wanted = IsLocatedOnSite() && strip.found_nothing() && strip.IsClosed() &&
                      UINearbyArtworkScreen::Instance->IsClosed() &&
                      !FloorManager::FloorSelectorEnabled;
  // Fades in steadily but vanishes at once. With frames of 0.03 s each adds 0.1, so the pill is
  // full after ten; a single frame in which it is not wanted starts the fade again from 0.
  pill->alpha = wanted ? Clamp01(pill->alpha + Time::Delta() / kFadeIn) : 0;
}

void UINoArtworkNearbyScreen::Show(bool) {
  // Cleared even when the visitor is off site, so that a location found later can bring the notice
  // back.
  NavigationModeState = false;
  if (IsLocatedOnSite()) CG->SetShown(true);
}

void UINoArtworkNearbyScreen::Hide(bool) {
  NavigationModeState = true;
  CG->SetShown(false);
}

void UINoArtworkNearbyScreen::UserLocationSet_OnSite(bool flag) {
  // A location found during navigation shows nothing yet; the end of navigation calls Show itself.
  if (!NavigationModeState) Show(flag);
}

void UINoArtworkNearbyScreen::Open(ScreenTransitionType TT, Seconds Duration) {
  // An opening asked for while off site is dropped and not remembered.
  if (IsLocatedOnSite()) UIScreen::Open(TT, Duration);
}

void UINoArtworkNearbyScreen::Open(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) {
  if (IsLocatedOnSite()) UIScreen::Open(TT, Duration, Destination);
}

}  // namespace guide
