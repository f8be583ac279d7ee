/*
 * Puts up the main and overlay canvases and runs the content check, whose answer leads either to
 * an error dialog or to the derived class. StartContentCheck switches map gestures and the main
 * canvas's scaling off, and OnCheckAnswered switches both back on before it looks at the answer,
 * so they also return after a failed check. A guide is stored in mobileInterface before
 * OnGuideArrived runs, because FeedScreens and the derived classes read it from there.
 */
#include "core/guide_starter.h"

#include "content/content_controller.h"
#include "core/app_specific_properties.h"
#include "engine/input/gestures.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "ui/canvas_controller.h"
#include "ui/dialogs.h"

namespace guide {
void ShowContentProgress(bool isDone, float progress, const std::string& status) {
  UIMapOverlayScreen* overlay = UIMapOverlayScreen::Instance;
  if (!overlay) return;
  if (isDone) return overlay->HideProgressBar();
  overlay->SetProgressBarCaption(status);
  overlay->UpdateProgressBar(progress);
}

void GuideStarter::StartContentCheck() {
  ContentController::Initilize();
  MainView = Instantiate("MobileUI/MainUICanvas");
  MainView->Require<CanvasScaler>().SetEnabled(false);
  OverlayView = Instantiate("MobileUI/OverlayUICanvas");
  gesture_layer_ = FindComponent<FullscreenLayer>();
  if (gesture_layer_) gesture_layer_->SetEnabled(false);
  ContentController::Instance->CheckForContentUpdate(
      this, ShowContentProgress, [this](GuidePtr guide) { OnCheckAnswered(std::move(guide)); });
}

void GuideStarter::OnCheckAnswered(GuidePtr guide) {
  SetGesturesAndScaling(true);
  if (!guide) {
    SystemDialog::Instance->showDialog(
        kNoGuideTitle, "An error occured while connecting to the internet.", "Close", nullptr);
    return;
  }
  // The same check may still bring a guide, from its package, after an empty answer.
  SystemDialog::Instance->Dismiss(kNoGuideTitle);
  mobileInterface = std::move(guide);
  // The guide's colour text carries no leading "#", so one is put in front; text that can't be
  // read as a colour falls back to the venue's THEME_COLOR.
  OnGuideArrived(Color::FromHtml("#" + mobileInterface->theme_color)
                     .value_or(AppSpecificProperties::Instance->THEME_COLOR));
}

void GuideStarter::FeedScreens(Color theme) {
  UIScreenManager::SetThemeColor(theme);
  UIScreenManager::SetMobileInterface(mobileInterface);
  CanvasController::SetMobileInterface(mobileInterface);
}

void GuideStarter::SetGesturesAndScaling(bool enabled) {
  if (gesture_layer_) gesture_layer_->SetEnabled(enabled);
  MainView->Require<CanvasScaler>().SetEnabled(enabled);
}

}  // namespace guide
