#include "permissions/location_step.h"

#include "core/app_specific_properties.h"
#include "device/location_services_manager.h"
#include "device/system_permissions_manager.h"
#include "engine/input/gestures.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/user_annotation.h"
#include "map/labels/zone_label.h"
#include "map/map_controls.h"
#include "permissions/closing_steps.h"
#include "permissions/introduction_position.h"
#include "permissions/permission_flow.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "ui/dialogs.h"
#include "ui/tab_bar.h"
#include "ui/ui_screen_manager.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

constexpr char kMarker[] = "user_location";
constexpr float kMarkerSize = 36;
constexpr Seconds kMarkerShown = 2;
constexpr Seconds kSearchTime = 8;
constexpr Seconds kSettleTime = 3;
constexpr Seconds kPauseAfterFollowing = 1;
// The on-site check runs once a second, and runs the found-action of the newest search only.
constexpr Seconds kOnSiteCheckLag = 2;
// The map drops a move that it cannot make, so none is waited for longer than this.
constexpr Seconds kLongestMapMove = 8;
constexpr int kHighestFloor = 19;
// Between the previewed floor and the screen's edges, in canvas units.
constexpr float kViewMargin = 16;

void ShowMarker(std::string_view picture, const IntroductionPosition& place) {
  IMapControls::Instance->removeAdHocPoint(kMarker);
  IMapControls::Instance->renderAdHocPoiWithSize(picture, kMarker, place.LAT, place.LONG,
                                                 place.FloorNumber(), kMarkerSize, nullptr);
}

// As the marker judges it, so that one stray reading far away does not tell the visitor that
// they are not on site.
bool IsVisitorOnSite() {
  const Handle<UserAnnotation> marker = UserAnnotation::Instance;
  return marker ? marker->HoldsVisitorOnSite() : LocationServicesManager::Instance->isUserOnsite();
}

// A gallery or a route is open.
bool IsMapInUse() {
  return ZoneLabel::ActivatedZone ||
         (WayfindingLogic::Instance && WayfindingLogic::Instance->IsInNavigationMode());
}

}  // namespace

void PermissionsDisplayLocationScreen::OnAwake() {
  Instance = this;
  SetThemeColor(AppSpecificProperties::Instance->THEME_COLOR);
}

void PermissionsDisplayLocationScreen::OnStart() { RT->SetAnchoredPosition(kSheetAway); }

void PermissionsDisplayLocationScreen::Initialize() {
  Log("PermissionsDisplayLocationScreen::Initialize()");
  ++pass_;
  flow_ended_ = false;
  if (LocationServicesManager::Instance->IsExplicitlyEnabledByUser()) {
    return OnLocationServicesInitializationSucceeded();
  }
  if (LocationServicesManager::Instance->IsRefusedByUser()) {
    ShowLocationSettingsDialog();
    return EndFlow();
  }
  enableMapInteraction(false);
  StartRoutine(Preview());
}

void PermissionsDisplayLocationScreen::FlyToIntroduction() {
  const LocationServicesManager& location = *LocationServicesManager::Instance;
  if (location.IsExplicitlyEnabledByUser() || location.IsRefusedByUser()) return;
  const Handle place = FindComponent<IntroductionPosition>();
  if (!place || std::exchange(flight_started_, true)) return;
  map_arrived_ = false;
  const Action arrived = WhileAlive(this, [this] { map_arrived_ = true; });
  const int floor = place->FloorNumber();
  if (!FloorManager::Instance->GetFloorGroup(floor)) {
    return IMapControls::Instance->centerOnPoint(place->LAT, place->LONG, floor, "", false,
                                                 arrived);
  }
  // The whole floor shows above the sheet that is to come, with the visitor's place on it.
  IMapControls::Instance->transitionToFloor(floor, WhileAlive(this, [this, floor, arrived] {
                                              ExploreLogic::Instance->FrameFloor(
                                                  floor, ViewAboveSheet(), arrived);
                                            }));
}

float PermissionsDisplayLocationScreen::PixelsPerUnit() const {
  const Rect& sheet = Rect::Of(*node().Find("Sheet"));
  return sheet.height() > 0 ? sheet.ScreenBox().size().y / sheet.height() : 1;
}

Box2 PermissionsDisplayLocationScreen::ViewOverMap() const {
  const float margin = kViewMargin * PixelsPerUnit();
  Box2 view{Vec2(margin), Screen().size() - margin};
  const UIMapOverlayScreen& overlay = *UIMapOverlayScreen::Instance;
  if (overlay.FollowMeUIButton) {
    // The follow-me button's foot with the strip open is just above the strip.
    const float button = Rect::Of(overlay.FollowMeUIButton->node()).ScreenBox().size().y;
    view.min.y = overlay.FollowMeTopWithStripOpen() - button;
  }
  // The hint beside it is narrow, and may stand over the far wall.
  if (overlay.BackButton) {
    view.max.y = Rect::Of(overlay.BackButton->node()).ScreenBox().min.y - margin;
  }
  return view;
}

Box2 PermissionsDisplayLocationScreen::ViewAboveSheet() const {
  const Rect& sheet = Rect::Of(*node().Find("Sheet"));
  const Box2 box = sheet.ScreenBox();
  const float pixels_per_unit = PixelsPerUnit();
  // The sheet waits below its place until it slides in.
  const float top = box.max.y - RT->anchored_position().y * pixels_per_unit;
  const float margin = kViewMargin * pixels_per_unit;
  return {{margin, top + margin}, Screen().size() - margin};
}

Routine PermissionsDisplayLocationScreen::Preview() {
  if (const Handle place = FindComponent<IntroductionPosition>()) {
    FlyToIntroduction();
    const double deadline = Time::Now() + kLongestMapMove;
    while (!map_arrived_ && Time::Now() < deadline) co_await NextFrame();

    ShowMarker("Materials/ic_map_marker_user_followme3", *place);
    co_await Wait(kMarkerShown);
    ShowMarker("Materials/ic_question_mark_white", *place);
    co_await Wait(kMarkerShown);
  }
  Manager->Open(kIndex, Slide, kSheetSlide);
}

void PermissionsDisplayLocationScreen::AllowLocationButtonClicked() {
  Log("AllowLocationButtonClicked()");
  Dismiss();
  After(0, [this] {
    LocationServicesManager::Instance->Initialize(
        1, 1, WhileAlive(this, [this] { OnLocationServicesInitializationSucceeded(); }),
        WhileAlive(this, [this] { OnLocationServicesInitializationFailed(); }));
  });
}

void PermissionsDisplayLocationScreen::NoThanksButtonClicked() {
  Log("NoThanksButtonClicked()");
  Dismiss();
  EndFlow();
}

void PermissionsDisplayLocationScreen::Dismiss() {
  Manager->Close(kIndex, Slide, kSheetSlide, kSheetAway);
  IMapControls::Instance->removeAdHocPoint(kMarker);
}

void PermissionsDisplayLocationScreen::OnLocationServicesInitializationSucceeded() {
  Log("OnLocationServicesInitializationSucceeded");
  // The search outlasts the message below: a visitor who arrives later is still followed.
  const int pass = pass_;
  SystemPermissionsManager::Instance->InitiateOnsiteSearch(WhileAlive(this, [this, pass] {
    found_pass_ = pass;
    StartRoutine(FollowVisitor(pass));
  }));
  SpinnerDialog::Instance->showDialog("Locating you");
  spinner_shown_ = true;
  After(kSearchTime, [this, pass] {
    if (pass != pass_) return;
    if (IsVisitorOnSite()) {
      // A search from the map's buttons may have taken over this one, and with it the hand-over.
      After(kOnSiteCheckLag, [this, pass] {
        if (pass == pass_ && found_pass_ != pass && !flow_ended_) Finish();
      });
      return;
    }
    SpinnerDialog::Instance->closeDialog();
    spinner_shown_ = false;
    SystemDialog::Instance->showDialog("Not Onsite", "The app could not locate you onsite",
                                       "Close");
    EndFlow();
  });
}

void PermissionsDisplayLocationScreen::OnLocationServicesInitializationFailed() {
  Log("OnLocationServicesInitializationFailed");
  SystemDialog::Instance->showDialog(
      "Enable Location", "To use the app onsite enable location in the settings Panel ", "Close");
  EndFlow();
}

Routine PermissionsDisplayLocationScreen::FollowVisitor(int pass) {
  co_await Wait(kSettleTime);
  // A newer pass through the step has the map now.
  if (pass != pass_) co_return;
  const Handle<UserAnnotation> marker = UserAnnotation::Instance;
  if (marker) marker->forceUpdatePos();
  if (marker && std::abs(marker->Floor) > kHighestFloor) {
    co_await Wait(kSettleTime);
    if (pass != pass_) co_return;
    marker->forceUpdatePos();
  }
  // A visitor found after the step gave up has the map in hand, and others may show the spinner.
  const bool late = flow_ended_;
  if (late && std::exchange(spinner_shown_, false)) SpinnerDialog::Instance->closeDialog();
  if (late && IsMapInUse()) co_return;

  // The marker tells of a refused or abandoned move too, which the camera's callback does not.
  Tarvelon_Camera::Instance->enableFollowMeMode();
  const double deadline = Time::Now() + kLongestMapMove;
  while (marker && marker->followMeAnimating && Time::Now() < deadline) co_await NextFrame();
  co_await Wait(kPauseAfterFollowing);
  // The map was handed back when the step gave up.
  if (late || pass != pass_) co_return;
  Finish();
}

void PermissionsDisplayLocationScreen::Finish() {
  // The first content check waits for the flow, and then puts its own message in the spinner:
  // until it does, nothing else on the map shows that the app is busy.
  const bool check_takes_over = !SystemPermissionsManager::Instance->SafeToStartDL;
  if (AppSpecificProperties::Instance->REQUIRES_BLE) PermissionsBleScreen::Instance->Initialize();
  EndFlow();
  if (std::exchange(spinner_shown_, false) && !check_takes_over) {
    SpinnerDialog::Instance->closeDialog();
  }
}

void PermissionsDisplayLocationScreen::EndFlow() {
  flow_ended_ = true;
  OpenDownloadGate();
  enableMapInteraction(true);
  FrameShownFloor();
}

void PermissionsDisplayLocationScreen::FrameShownFloor() {
  // The preview left room for the sheet; the map's own panels are smaller, and the floor is shown
  // as large as the preview showed it.
  const FloorManager& floors = *FloorManager::Instance;
  if (Tarvelon_Camera::Instance->isFollowMeModeActive || !FloorManager::FloorIsIsolated ||
      IsMapInUse()) {
    return;
  }
  ExploreLogic::Instance->FrameFloor(floors.currentFloor, ViewOverMap());
}

void PermissionsDisplayLocationScreen::enableMapInteraction(bool val) {
  if (auto* gestures = FindComponent<FullscreenLayer>()) gestures->SetEnabled(val);
  UIMapOverlayScreen::Instance->node().SetActive(val);
  // On a second walk through the step the tabs are on screen: they wait, as they do on the first
  // walk, where they are not there yet, so that no other tab opens under the step.
  if (TabBar::Instance) TabBar::Instance->Held = !val;
  ExploreLogic& map = *ExploreLogic::Instance;
  val ? map.showLabels() : map.hideLabels();
  val ? map.showAdminPOIs() : map.hideAdminPOIs();
}

void PermissionsDisplayLocationScreen::PopupComplete(bool result) {
  Log("PopupComplete");
  Log("PopupComplete::{}", result ? "YES" : "NO");
}

}  // namespace guide
