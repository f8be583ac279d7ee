/*
 * Turns the texts of a POI into pages and keeps the previous and next buttons in step with the
 * page shown. BuildPages() replaces all pages, then reports page 0 itself to set the buttons.
 */
#include "screens/detail/text_pages.h"

#include "screens/detail/track_row.h"

namespace guide {
namespace {

// As a share of the way that the text can scroll.
constexpr float kNearEnd = 0.1f;

}  // namespace

// The position runs from 1 at the top to 0 at the end: 0.95 shows only the bottom fade, 0.5 shows
// both.
void UIAudioTranscriptPage::onScrollChange(Vec2 position) {
  TopGradient->SetActive(position.y < 1 - kNearEnd);
  BottomGradient->SetActive(position.y > kNearEnd);
}

void TextPages::BuildPages(const QvxPointOfInterest& poi, const UIAudioTranscriptPage& model) {
  TextPager->DestroyPages();
  Pages.clear();
  const auto add = [&](std::string title, std::string_view text) {
    auto& page = Clone(model.node(), &TextPager->node().child(0)).Require<UIAudioTranscriptPage>();
    page.TitleLabel_t->SetText(std::move(title));
    page.BodyLabel_t->SetText(ParseBodyText(text));
    Pages.emplace_back(page);
  };
  // The introduction is page 0, so the first card is page 1.
  add(kIntroductionTitle, poi.FirstText());
  for (const CardPtr& card : poi.cards) add(card->FirstTitle(), card->FirstText());
  CurrentTrackIndex = 0;
  TextPager->Begin();
  OnTextPageChanged(0);
}

void TextPages::OnTextPageChanged(int page) {
  SetPreviousButtonsActive(page > 0);
  // The signed size matters: without pages this compares with -1 and hides the button.
  SetNextButtonsActive(page < std::ssize(Pages) - 1);
}

void TextPages::TintPageButtons(Color color) {
  NextTrackButtonImage->color = NextTrackLabel->color = color;
  PreviousTrackButtonImage->color = PreviousTrackLabel->color = color;
}

}  // namespace guide
