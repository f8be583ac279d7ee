#pragma once

#include "engine/widgets/scroll_view.h"
#include "screens/detail/close_up_screen.h"

namespace guide {

// An artwork's catalogue data, peeking over the close-up that is the panel's previous screen.
class InfoSheet : public UIScreen {
 public:
  // How much of the lowered sheet shows.
  static constexpr float ScreenBottomOffset = 60;

  Handle<Control> BackToImageButton, ExitButton, ReadMoreButton;
  // Each one's parent is its row.
  Handle<Text> TitleContentLabel_t, DateContentLabel_t, MediaContentLabel_t, SizeContentLabel_t,
      NationalityContentLabel_t, CreditContentLabel_t, AccessionNumberContentLabel_t,
      CopyrightContentLabel_t;
  // The title once more, on the strip that peeks.
  Handle<Text> peeking_title;
  Handle<ScrollView> scroller;
  bool FullyOpen = false;
  bool StartingPositionCalculated = false;

  void CalculateStartingPosition();
  virtual void ReadMoreButtonClicked();
  virtual void BackToImageButtonClicked();
  virtual void ExitButtonClicked();

  void SetCurrentPOI(PoiPtr POI) override;
  void OnAwake() override;
  void OnBeginOpening() override;
  void OnCompleteOpening() override;
  void OnBeginInPlaceTransition(Seconds Duration) override;
  void OnCompleteInPlaceTransition() override;
  void OnCompleteClosing() override { RT->SetAnchoredPosition(Lowered()); }

 protected:
  CloseUpScreen& close_up() const;

 private:
  Vec2 Lowered() const { return {0, ScreenBottomOffset - RT->height()}; }
};

// A sheet that gives the close-up its exit button back at once, without waiting for the slide.
class PromptInfoSheet : public InfoSheet {
 public:
  void BackToImageButtonClicked() override;
  void ExitButtonClicked() override;
};

// The sheet of a detail view's close-up.
class Screen4 : public PromptInfoSheet {
 public:
  static inline Handle<Screen4> Instance;

  void ReadMoreButtonClicked() override;
  void ExitButtonClicked() override;
  void OnAwake() override;
};

}  // namespace guide
