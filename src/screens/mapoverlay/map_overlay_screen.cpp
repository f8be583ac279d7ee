/*
 * Answers the presses on the map's controls and keeps those controls in step with follow-me, the
 * floors, the carousel and the nearby strip. State arrives as messages, which are listened to only
 * while the screen is enabled; on enabling, the current state is read once to catch up. Follow-me
 * and navigate first pass through EnsureOnSite, which may start a search for the visitor and later
 * call the same handler again. Back, follow-me and a late search result can overlap, so
 * pending_back_, searching_ and search_timeout_ record what is still under way.
 */
#include "screens/mapoverlay/map_overlay_screen.h"

#include "core/app_specific_properties.h"
#include "device/system_permissions_manager.h"
#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"
#include "map/labels/user_annotation.h"
#include "map/labels/zone_label.h"
#include "map/map_request.h"
#include "map/visibility_managers.h"
#include "permissions/permission_dialogs.h"
#include "screens/nearby/nearby_strip.h"
#include "screens/nearby/zone_carousel.h"
#include "ui/dialogs.h"
#include "ui/kit/style.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

using Message = MessengerMessageType;

constexpr Seconds kButtonMove = 0.2f;
constexpr Seconds kPauseAfterFollowing = 0.5f;
// Only the waiting ends after this time. Nothing here cancels the search itself, so its callback
// can still come later.
constexpr Seconds kSearchTime = 5;

}  // namespace

void UIMapOverlayScreen::OnAwake() {
  Instance = this;
  Expose("FloorStateOutdoors", [this] { FloorStateOutdoors(); });
  Expose("FloorStateSelector", [this] { FloorStateSelector(); });
  Expose<int>("FloorSelected", [this](int floor) { FloorSelected(floor); });
  HideBackButton();
  // UpdateProgressBar also shows the bar, so the call that hides it has to come second.
  UpdateProgressBar(0);
  HideProgressBar();
  ShowFollowing(false);
  // Hidden through the canvas group and not the node, since POICarouselChangeState switches the
  // node on again when the carousel closes.
  if (!AppSpecificProperties::LOCATION_REQUIRED) FollowMeUIButtonCG->SetShown(false);
  NavigateMeToButton->rect().SetAnchoredY(ScreenNavigateMeHighStateBottomOffset);
  NavigateMeToButton->node().SetActive(false);
}

// Adding and removing both walk this one list, so a listener added here is also taken away again.
// The page message carries an int and is therefore handled apart.
std::vector<std::pair<Message, Callback<bool>>> UIMapOverlayScreen::FlagListeners() {
  return {{Message::DetachFromFollowMeMode, {this, &UIMapOverlayScreen::FollowMeDetached}},
          {Message::DisableFollowMeMode, {this, &UIMapOverlayScreen::FollowMeDisabled}},
          {Message::EnableFollowMeMode, {this, &UIMapOverlayScreen::EnableFollowMeMode}},
          {Message::POICarouselChangeState, {this, &UIMapOverlayScreen::POICarouselChangeState}},
          {Message::POINearByChangeState, {this, &UIMapOverlayScreen::POINearByChangeState}}};
}

void UIMapOverlayScreen::OnEnableEvent() {
  if (FloorManager::Instance) {
    BackButton->node().SetActive(!FloorManager::Instance->IsCurrentlyOutdoors());
  }
  // Without a camera nothing is listened to, and listening_ stays false, so OnDisableEvent has
  // nothing to undo.
  if (!Tarvelon_Camera::Instance) return;
  for (const auto& [message, listener] : FlagListeners()) {
    Messenger<bool>::AddListener(message, listener);
  }
  Messenger<int>::AddListener(Message::POICarouselChangePage,
                              {this, &UIMapOverlayScreen::POICarouselChangePage});
  listening_ = true;

  // Whatever was announced while another tab showed has been missed.
  ShowFollowing(Tarvelon_Camera::Instance->isFollowMeModeActive);
  if (const auto carousel = UINearbyArtworkScreen::Instance) {
    // Calling the handlers directly gives the same result as the missed message would have,
    // CarouselOpen included.
    POICarouselChangeState(carousel->bEnabled);
  }
  if (const auto strip = UIArtworkNearbyScreen::Instance) {
    POINearByChangeState(strip->IsOpenOrOpening());
  }
}

void UIMapOverlayScreen::OnDisableEvent() {
  // Clears the flag while testing it, so a second disable, or one after an enable that found no
  // camera, removes nothing.
  if (!std::exchange(listening_, false)) return;
  for (const auto& [message, listener] : FlagListeners()) {
    Messenger<bool>::RemoveListener(message, listener);
  }
  Messenger<int>::RemoveListener(Message::POICarouselChangePage,
                                 {this, &UIMapOverlayScreen::POICarouselChangePage});
}

void UIMapOverlayScreen::UpdateProgressBar(float progress) {
  Rect& fill = ProgressBarFillImage->rect();
  // Moves the fill's right edge in from the right by the part still to come. On a canvas 400 wide,
  // a progress of 0.25 gives (0.25 - 1) * 400 = -300, which leaves 100 filled. The clamp keeps
  // values outside 0 to 1 from pushing the edge past either end.
  fill.SetOffsetMax({(Clamp01(progress) - 1) * CanvasWidth(), fill.offset_max().y});
  ShowProgressBar();
}

void UIMapOverlayScreen::FloorStateOutdoors() {
  BackButtonShouldDisableFloorSelector = false;
  HideBackButton();
}

// The floor's number makes no difference here: on whichever floor is chosen, there is a way back.
void UIMapOverlayScreen::FloorSelected(int) {
  BackButtonShouldDisableFloorSelector = false;
  ShowBackButton();
}

void UIMapOverlayScreen::FloorStateSelector() {
  // Of the three floor states this one alone sets the flag; the other two clear it, so it cannot
  // outlast the selector state.
  BackButtonShouldDisableFloorSelector = true;
  ShowBackButton();
}

void UIMapOverlayScreen::ShowFollowing(bool following) {
  const Node& button = FollowMeUIButton->node();
  button.Find("Active")->Require<Image>().SetEnabled(following);
  button.Find("Inactive")->Require<Image>().SetEnabled(!following);
}

// Works out where the button will end up and not where it is, so the answer holds before, during
// and after the move. If a button 50 units high covers 150 pixels, a unit is 3 pixels; at y 40 it
// still has 70 units to rise, so 210 pixels are added to its present top. A button without height
// counts one pixel to the unit, which avoids dividing by zero.
float UIMapOverlayScreen::FollowMeTopWithStripOpen() const {
  const Rect& button = FollowMeUIButton->rect();
  const Box2 box = button.ScreenBox();
  const float pixels_per_unit = button.height() > 0 ? box.size().y / button.height() : 1;
  return box.max.y +
         (ScreenFollowMeHighStateBottomOffset - button.anchored_position().y) * pixels_per_unit;
}

void UIMapOverlayScreen::POICarouselChangeState(bool open) {
  FollowMeUIButton->node().SetActive(!open);
  // Compares with the old CarouselOpen, so that is overwritten only afterwards. A repeated
  // "closed" leaves the navigate button alone.
  if (!open && CarouselOpen) NavigateMeToButton->node().SetActive(false);
  CarouselOpen = open;
}

void UIMapOverlayScreen::POICarouselChangePage(int page) {
  // A page change that arrives while the carousel is closed must not bring the navigate button up
  // over the bare map.
  if (!CarouselOpen) return;
  const PoiPtr poi = page == UINearbyArtworkScreen::kNoPage
                         ? nullptr
                         : UINearbyArtworkScreen::Instance->GetHighlightedPointOfInterest();
  // A button that could only ever answer that no route was found would be a dead end.
  NavigateMeToButton->node().SetActive(poi &&
                                       AppSpecificProperties::Instance->USE_TURNBYTURN_NAVIGATION &&
                                       WayfindingLogic::CanReach(*poi));
}

void UIMapOverlayScreen::POINearByChangeState(bool shown) {
  const Vec2 from = FollowMeUIButton->rect().anchored_position();
  const auto strip = UIArtworkNearbyScreen::Instance;
  // With no strip to ask, the fixed high offset stands in for its height.
  const float raised = strip ? strip->ButtonsBottom() : ScreenFollowMeHighStateBottomOffset;
  const Vec2 to{from.x, shown ? raised : ScreenFollowMeBottomOffset};
  // The move starts from wherever the button is now and replaces the one under way. A strip that
  // closes while still opening thus turns the button round without a jump, and two tweens never
  // pull at it together.
  TweenValue(*this, from, to, kButtonMove, [this](Vec2 position) {
    MoveGuiElement(position);
  }).Replacing("button");
}

void UIMapOverlayScreen::OnBackButtonClicked() {
  MapRequest::Overtake();
  // A press during a flight of the floors is kept for its end.
  const auto toggle = [] {
    // The floor manager is looked up when the toggle runs, which may be half a second after the
    // press.
    FloorManager& floors = *FloorManager::Instance;
    floors.WhenLanded([&floors] { floors.ToggleFloorSelector(); });
  };
  if (!Tarvelon_Camera::Instance->isFollowMeModeActive) return toggle();
  Tarvelon_Camera::Instance->disableFollowMeMode();
  // The handle is kept so that a follow-me press within the pause can drop this step; otherwise
  // the floors would spread under a camera that has just begun to follow.
  pending_back_ = After(kPauseAfterFollowing, toggle);
}

void UIMapOverlayScreen::OnFollowMeButtonTapped() {
  // The test bed has no map.
  if (!Tarvelon_Camera::Instance) return;
  // A press refused here returns before pending_back_ is stopped, so a Back still waiting goes
  // ahead. Bluetooth is demanded only if the app's properties ask for it, whereas navigating
  // demands it in every case.
  if (!EnsureOnSite(AppSpecificProperties::Instance->REQUIRES_BLE,
                    &UIMapOverlayScreen::OnFollowMeButtonTapped)) {
    return;
  }
  // The newest press wins: a Back still waiting is dropped, a place on its way is not shown, and
  // during a flight of the floors this press is kept for its end.
  pending_back_.Stop();
  MapRequest::Overtake();
  // The mode is read on landing and not at the press, so what happens depends on the state at that
  // time: active is switched off, detached is resumed, and anything else is started afresh.
  FloorManager::Instance->WhenLanded(WhileAlive(this, [] {
    Tarvelon_Camera& camera = *Tarvelon_Camera::Instance;
    if (camera.isFollowMeModeActive) return camera.disableFollowMeMode();
    Tarvelon_Camera::isTopDownDetached ? camera.resumeFollowMeMode() : camera.enableFollowMeMode();
  }));
}

void UIMapOverlayScreen::OnNavigateMeToButtonTapped() {
  if (!EnsureOnSite(true, &UIMapOverlayScreen::OnNavigateMeToButtonTapped)) return;
  const PoiPtr poi = UINearbyArtworkScreen::Instance->GetHighlightedPointOfInterest();
  if (!poi) return Log("Current POI is null!");
  // The camera starts to follow only once a route exists, so a failed request leaves the mode as
  // it was.
  if (!WayfindingLogic::Instance->NavigateToPoint(poi)) {
    // Routes keep to the building's floors, so a visitor in the grounds would see nothing happen.
    // The map stays on the gallery asked about: following them out would take it through the
    // spread floors to the grounds, with no route to show there.
    return SystemDialog::Instance->showDialog("Not Indoors",
                                              "Routes start inside the building. Please go in and "
                                              "try again.",
                                              "Close");
  }
  Tarvelon_Camera::Instance->enableFollowMeMode();
}

bool UIMapOverlayScreen::EnsureOnSite(bool needs_bluetooth, Tap tap) {
  using enum SystemPermissionsManager::UserOnsiteStatus;
  const SystemPermissionsManager& permissions = *SystemPermissionsManager::Instance;
  // Permissions come first, since the location status is worth acting on only when the means to
  // find it are there. With something missing, the dialog opens and no search starts.
  if (!permissions.onSitePermissionsEnabled() ||
      (needs_bluetooth && !permissions.IsBluetoothLowEnergyAvailable())) {
    PermissionCheckDialog::Instance->showDialog();
    return false;
  }
  // The search only begins here. The handler still gets false for now, and the callback repeats
  // the tap once the visitor is found.
  if (permissions.CurrentUserLocationStaus == UserLocationOffsite) SearchForVisitor(tap);
  return permissions.CurrentUserLocationStaus == UserLocationOnsite;
}

void UIMapOverlayScreen::SearchForVisitor(Tap tap) {
  const bool navigating = tap == &UIMapOverlayScreen::OnNavigateMeToButtonTapped;
  // Remembers the work highlighted at the press, so that a carousel moved on during the search
  // does not start a route to a different work. For follow-me it stays null.
  const PoiPtr wanted =
      navigating ? UINearbyArtworkScreen::Instance->GetHighlightedPointOfInterest() : nullptr;
  SystemPermissionsManager::Instance->InitiateOnsiteSearch(WhileAlive(this, [this, tap, wanted] {
    // False here means the timeout has already closed the spinner and shown its message, so a late
    // result must not close a spinner again.
    if (std::exchange(searching_, false)) {
      search_timeout_.Stop();
      SpinnerDialog::Instance->closeDialog();
    }
    if (!IsStillAskedFor(tap, wanted)) return;
    // The marker has not polled since, and would lead the camera to the wrong floor.
    if (UserAnnotation::Instance) UserAnnotation::Instance->forceUpdatePos();
    (this->*tap)();
  }));
  searching_ = true;
  // An earlier countdown would otherwise close the spinner of the new search too soon, so each
  // search gets its full five seconds.
  search_timeout_.Stop();
  search_timeout_ = After(kSearchTime, [this] {
    searching_ = false;
    SpinnerDialog::Instance->closeDialog();
    SystemDialog::Instance->showDialog("Not Onsite", "You must be onsite to use this feature.",
                                       "Close");
  });
  SpinnerDialog::Instance->showDialog("Locating you");
}

// A visitor found after the search gave up may have turned to something else meanwhile.
bool UIMapOverlayScreen::IsStillAskedFor(Tap tap, const PoiPtr& wanted) const {
  const bool routing = WayfindingLogic::Instance && WayfindingLogic::Instance->IsInNavigationMode();
  if (!MapRootVisibilityManager::mapIsVis || !node().active_in_scene() || routing) return false;
  // An open carousel switches the follow-me button's node off, so opening it during the search is
  // enough to drop a follow-me press.
  if (tap == &UIMapOverlayScreen::OnFollowMeButtonTapped) {
    return FollowMeUIButton->node().active_in_scene() && !ZoneLabel::ActivatedZone;
  }
  return NavigateMeToButton->node().active_in_scene() &&
         UINearbyArtworkScreen::Instance->GetHighlightedPointOfInterest() == wanted;
}

}  // namespace guide
