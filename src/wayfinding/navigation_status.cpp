#include "wayfinding/navigation_status.h"

#include "core/messenger.h"

namespace guide {
namespace {

using enum MessengerMessageType;

// A route that cannot be found announces nothing, so this is what the banner says until told.
constexpr char kNoRoute[] = "Sorry, no route could be found from here";

}  // namespace

void NavigationStatus::Awake() {
  Hide(false);
  UpdateText(kNoRoute);
  Messenger<bool>::AddListener(NavigationModeEnabled, {this, &NavigationStatus::Show});
  // A route may also be put aside, not only ended by the banner's own button.
  Messenger<bool>::AddListener(NavigationModeDisabled, {this, &NavigationStatus::Hide});
  Messenger<std::string>::AddListener(NavigationInstruction, {this, &NavigationStatus::UpdateText});
}

void NavigationStatus::ExitButtonAction() {
  Hide(false);
  UpdateText(kNoRoute);
  Messenger<bool>::Broadcast(UIExitNavigation, true);
}

void NavigationStatus::Destroy() {
  Messenger<bool>::RemoveListener(NavigationModeEnabled, {this, &NavigationStatus::Show});
  Messenger<bool>::RemoveListener(NavigationModeDisabled, {this, &NavigationStatus::Hide});
  Messenger<std::string>::RemoveListener(NavigationInstruction,
                                         {this, &NavigationStatus::UpdateText});
}

}  // namespace guide
