#pragma once

#include "core/text_cleaner.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "model/guide_records.h"
#include "ui/mobile_pager.h"

namespace guide {

// The text of one track.
class UIAudioTranscriptPage : public Component {
 public:
  Handle<Text> TitleLabel_t, BodyLabel_t;
  // Only a page that scrolls by itself has these.
  Handle<Node> BottomGradient, TopGradient;

  void onScrollChange(Vec2 position);
};

// The part of a screen that pages through a POI's texts: its own, then those of its cards.
class TextPages {
 public:
  virtual ~TextPages() = default;

  Handle<MobilePager> TextPager;
  int CurrentTrackIndex = 0;
  Handle<Image> NextTrackButtonImage, PreviousTrackButtonImage;
  Handle<Text> NextTrackLabel, PreviousTrackLabel;
  std::vector<Handle<UIAudioTranscriptPage>> Pages;

  void NextTrackButtonClicked() { TextPager->NextScreen(); }
  void PreviousTrackButtonClicked() { TextPager->PreviousScreen(); }
  virtual void OnTextPageChanged(int page);
  // The label's parent is the button, which holds the image too.
  void SetNextButtonsActive(bool active) { NextTrackLabel->node().parent()->SetActive(active); }
  void SetPreviousButtonsActive(bool active) {
    PreviousTrackLabel->node().parent()->SetActive(active);
  }
  std::string ParseBodyText(std::string_view text) const { return ProcessMatch(text); }
  virtual std::string ProcessMatch(std::string_view text) const { return ClenseText(text); }

 protected:
  // Replaces the pages with copies of `model`, and shows the first.
  void BuildPages(const QvxPointOfInterest& poi, const UIAudioTranscriptPage& model);
  void TintPageButtons(Color color);
};

}  // namespace guide
