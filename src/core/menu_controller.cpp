/*
 * Runs the app from start-up to a loaded guide and keeps the beacon readings and the stack of
 * views in step with what happens meanwhile. Start publishes Instance, opens the entry point for
 * beacon readings and begins the content check; each guide that arrives goes to the index, the
 * screens and location services in turn. Readings collect in majorMinorsReadings, which a timer
 * and a long stay in the background both empty, and getClosestPOIs turns them into POIs through
 * the index.
 */
#include "core/menu_controller.h"

#include "device/location_services_manager.h"
#include "device/system_manager.h"
#include "engine/widgets/slider.h"
#include "map/explore_logic.h"
#include "model/mobile_map_interface.h"

namespace guide {
namespace {

constexpr Seconds kBeaconReadingsKept = 60;
constexpr int64_t kLongestShortPauseSeconds = 20;
constexpr Seconds kFontSizeDelay = 0.001f;
const std::string kBeaconMethod = "addOrRenewNearby";

// Reaches direct children only; a button deeper in the tree keeps its state.
void SetChildButtonsInteractable(Node& parent, bool interactable) {
  for (Node* child : parent.children()) {
    if (auto* button = child->Get<Button>()) button->SetInteractable(interactable);
  }
}

}  // namespace

void MenuController::Start() {
  Instance = this;
  Expose<std::string>(kBeaconMethod, [this](std::string text) { addOrRenewNearby(text); });
  StartApplication_Mobile();
}

void MenuController::StartApplication_Mobile() {
  StartRoutine(clearBeaconInfo());
  SystemManager::Instance->setStatusBarHidden();
  StartContentCheck();
}

void MenuController::OnGuideArrived(Color theme) {
  MobileMapInterface::Initialize(mobileInterface, theme);
  FeedScreens(theme);
  LocationServicesManager::Instance->setRootZone(mobileInterface->zone->points);
  if (ExploreLogic::Instance) ExploreLogic::Instance->RefreshPOIVisibility();
}

// Empties the table at once and then every 60 seconds, so a beacon that has gone silent doesn't
// linger. Counts start again from one after each pass.
Routine MenuController::clearBeaconInfo() {
  for (;;) {
    majorMinorsReadings.clear();
    co_await Wait(kBeaconReadingsKept);
  }
}

void MenuController::OnApplicationPause(bool paused) {
  // Going to the background stores the time. With a pause at 1000, a return at 1015 keeps the
  // readings, while one at 1030 is past the 20 seconds and drops them.
  if (paused || Time::UnixSeconds() - epochTime <= kLongestShortPauseSeconds) {
    epochTime = Time::UnixSeconds();
  } else {
    majorMinorsReadings.clear();
  }
}

std::vector<PoiPtr> MenuController::getClosestPOIs() {
  return ClosestPois([](int major, int minor) {
    const MobileMapInterface* index = MobileMapInterface::Instance;
    // Before the first guide there is no index, so no beacon has a POI.
    return index ? index->findPOIBYMajorAndMinor(major, minor) : std::vector<PoiPtr>();
  });
}

bool MenuController::isUserInZone(const QvxZone& z) const {
  return IsPointInPolygon4(createZonePolygon(z.points),
                           LocationServicesManager::Instance->lastPosition);
}

void MenuController::MakeButtonInteractable(Control& button) { button.SetInteractable(true); }

void MenuController::MakeButtonNonInteractable(Control& button) { button.SetInteractable(false); }

void MenuController::MakeButtonsInteractableInGOBJ(Node& object) {
  SetChildButtonsInteractable(object, true);
}

void MenuController::MakeButtonsNonInteractableInGOBJ(Node& object) {
  SetChildButtonsInteractable(object, false);
}

void MenuController::ChangeSliderValue(Slider& slider, int value) { slider.SetValue(value); }

void MenuController::ResizableTexts() {
  // The delay lets popView, which calls this first, bring the view underneath back before the size
  // goes out.
  StartRoutine(ExecuteAfterTime(kFontSizeDelay, [this] { BroadcastFontSize(); }), "test");
}

void MenuController::BroadcastFontSize() {
  for (const char* method : {"ChangeGroupFontSize", "ChangeFontSize"}) {
    MainView->BroadcastMessage(method, fontSize);
    OverlayView->BroadcastMessage(method, fontSize);
  }
}

void MenuController::popView() {
  ResizableTexts();
  // The bottom view is never popped, which keeps back() valid after the pop below.
  if (viewStack.size() <= 1) return;
  Destroy(viewStack.back());
  viewStack.pop_back();
  viewStack.back()->SetActive(true);
}

void MenuController::changedLanguage(const std::string& language_code) {
  languageSelected = language_code;
  if (viewStack.empty()) return;
  if (auto* view = viewStack.back()->Get<ITranslatable>()) view->selectedLanguage = language_code;
}

}  // namespace guide
