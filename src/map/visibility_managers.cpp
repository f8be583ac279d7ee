/*
 * Responds to the messages that hide and show the map's icons. MapCoverListener subscribes while
 * it is enabled, and its two subclasses do the work: one changes the cameras' far clip, the status
 * bar and the slow-connection banner, the other deactivates child labels and later restores them.
 */
#include "map/visibility_managers.h"

#include "content/content_controller.h"
#include "core/messenger.h"
#include "device/system_manager.h"
#include "engine/render/camera.h"
#include "ui/slow_speed_warning.h"

namespace guide {
namespace {

constexpr float kFarClipCovered = 1;
constexpr float kFarClipShown = 1100;

void SetFarClip(float distance) {
  // Applies to every camera found, not to one chosen camera.
  for (Camera* camera : FindComponents<Camera>()) camera->far_clip = distance;
}

}  // namespace

void MapCoverListener::OnEnable() {
  // The member pointers name virtual methods, so a message reaches the subclass's override.
  // OnDisable passes the same pairs to undo this.
  Messenger<bool>::AddListener(MessengerMessageType::HideAllMapIcons,
                               {this, &MapCoverListener::HideAllMapIcons});
  Messenger<bool>::AddListener(MessengerMessageType::ShowAllMapIcons,
                               {this, &MapCoverListener::ShowAllMapIcons});
}

void MapCoverListener::OnDisable() {
  Messenger<bool>::RemoveListener(MessengerMessageType::HideAllMapIcons,
                                  {this, &MapCoverListener::HideAllMapIcons});
  Messenger<bool>::RemoveListener(MessengerMessageType::ShowAllMapIcons,
                                  {this, &MapCoverListener::ShowAllMapIcons});
}

void MapRootVisibilityManager::Awake() {
  Instance = this;
  mapIsVis = true;
}

void MapRootVisibilityManager::HideAllMapIcons(bool) {
  SetFarClip(kFarClipCovered);
  mapIsVis = false;
  SystemManager::Instance->setStatusBarHidden();
  if (ContentController::slow_connection && UISlowSpeedWarning::Instance) {
    UISlowSpeedWarning::Instance->showBanner();
  }
}

void MapRootVisibilityManager::ShowAllMapIcons(bool) {
  SetFarClip(kFarClipShown);
  mapIsVis = true;
  // The status bar stays hidden while content is still downloading.
  if (!ContentController::downloading_content) SystemManager::Instance->setStatusBarVisible();
  if (UISlowSpeedWarning::Instance) UISlowSpeedWarning::Instance->hideBanner();
}

// Added to, not replaced: a second cover in a row finds nothing shown, and the labels that the
// first put away must still come back.
void POIVisibilityManager::HideAllMapIcons(bool) {
  for (Node* label : node().children()) {
    // Labels that are already inactive are not recorded, so uncovering the map does not switch on
    // those hidden for another reason.
    if (!label->active_in_scene()) continue;
    HiddenObjects.emplace_back(label);
    label->SetActive(false);
  }
}

void POIVisibilityManager::ShowAllMapIcons(bool) {
  // The list is emptied before any label is activated, so a second call in a row does nothing.
  for (Node* label : std::exchange(HiddenObjects, {})) {
    // A label may have been destroyed while the map was covered.
    if (label) label->SetActive(true);
  }
}

}  // namespace guide
