#pragma once

#include "core/messenger.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

namespace guide {

// The controls over the map: back, the download bar, follow-me and navigate.
class UIMapOverlayScreen : public UIScreen {
 public:
  static constexpr int kIndex = 0;
  // The buttons' anchored y without and with a card beneath them.
  static constexpr float ScreenFollowMeBottomOffset = 40;
  static constexpr float ScreenFollowMeHighStateBottomOffset = 110;
  static constexpr float ScreenNavigateMeBottomOffset = 40;
  static constexpr float ScreenNavigateMeHighStateBottomOffset = 110;

  static inline Handle<UIMapOverlayScreen> Instance;

  Handle<Button> BackButton;
  bool BackButtonShouldDisableFloorSelector = false;
  Handle<Image> ProgressBarImage, ProgressBarFillImage;
  Handle<Text> ProgressBarLabel;
  // It has the child images "Active" and "Inactive".
  Handle<Button> FollowMeUIButton;
  Handle<CanvasGroup> FollowMeUIButtonCG;
  Handle<Button> NavigateMeToButton;
  bool CarouselOpen = false;

  // From 0 to 1; it shows the bar too.
  void UpdateProgressBar(float progress);
  void ShowProgressBar() { ProgressBarImage->node().SetActive(true); }
  void HideProgressBar() { ProgressBarImage->node().SetActive(false); }
  void SetProgressBarCaption(std::string text) { ProgressBarLabel->SetText(std::move(text)); }

  void OnBackButtonClicked();
  void OnFollowMeButtonTapped();
  void OnNavigateMeToButtonTapped();

  void FloorStateOutdoors();
  void FloorSelected(int floor);
  void FloorStateSelector();

  void EnableFollowMeMode(bool) { ShowFollowing(true); }
  void FollowMeDetached(bool) { ShowFollowing(false); }
  void FollowMeDisabled(bool) { ShowFollowing(false); }
  void POICarouselChangeState(bool open);
  void POICarouselChangePage(int page);
  void POINearByChangeState(bool shown);

  void ShowBackButton() { BackButton->node().SetActive(true); }
  void HideBackButton() { BackButton->node().SetActive(false); }
  void MoveGuiElement(Vec2 position) { FollowMeUIButton->rect().SetAnchoredPosition(position); }
  // In screen pixels from the bottom: the follow-me button's top once it has made way for the
  // nearby strip.
  float FollowMeTopWithStripOpen() const;

  void OnAwake() override;
  void OnEnableEvent() override;
  void OnDisableEvent() override;

 private:
  using Tap = void (UIMapOverlayScreen::*)();

  std::vector<std::pair<MessengerMessageType, Callback<bool>>> FlagListeners();
  void ShowFollowing(bool following);
  // True when the visitor is on site and nothing is missing. Otherwise it asks for what is
  // missing, or looks for the visitor and repeats `tap` once they are found.
  bool EnsureOnSite(bool needs_bluetooth, Tap tap);
  void SearchForVisitor(Tap tap);
  // Whether what `tap` was pressed for is still before the visitor: the map with the button, and
  // for a route the same work highlighted; no gallery or route has been opened since.
  bool IsStillAskedFor(Tap tap, const PoiPtr& wanted) const;

  bool listening_ = false;
  // Back during follow-me leaves it at once, and turns to the floors a moment later.
  RoutineHandle pending_back_;
  RoutineHandle search_timeout_;
  bool searching_ = false;
};

// Adds every screen that lies over the map, and the navigation banner.
void BuildMapOverlayPanel(UIScreenManager& panel);

}  // namespace guide
