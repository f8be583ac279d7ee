/*
 * Shows a POI's data on a sheet that rests lowered with a strip in view and slides up to be read.
 * The button handlers start the slides, and the completion callback flips FullyOpen and sets the
 * buttons to match. Leaving goes through the close-up, which closes both screens. The derived
 * sheets add to these steps and then hand on to the base class.
 */
#include "screens/detail/info_sheet.h"

#include "device/system_manager.h"

namespace guide {
namespace {

constexpr Seconds kSlide = 0.5f;

// An empty value still has its row; only one that the guide leaves out hides it.
void FillRow(Text& label, const std::optional<std::string>& value) {
  label.SetText(value.value_or(""));
  label.node().parent()->SetActive(value.has_value());
}

}  // namespace

CloseUpScreen& InfoSheet::close_up() const {
  // The sheet must stand directly after its close-up in the panel; the cast throws if another kind
  // of screen is there.
  return dynamic_cast<CloseUpScreen&>(*Manager->Screens.at(ScreenIndex - 1));
}

void InfoSheet::SetCurrentPOI(PoiPtr POI) {
  peeking_title->SetText(POI->FirstTitle());
  TitleContentLabel_t->SetText(POI->FirstTitle());
  FillRow(*DateContentLabel_t, POI->date);
  FillRow(*MediaContentLabel_t, POI->media);
  FillRow(*SizeContentLabel_t, POI->size);
  FillRow(*NationalityContentLabel_t, POI->artist_nationality);
  FillRow(*CreditContentLabel_t, POI->credit_line);
  FillRow(*AccessionNumberContentLabel_t, POI->accession_number);
  FillRow(*CopyrightContentLabel_t,
          POI->images.empty() ? std::nullopt : POI->images.front().FirstTexts().reference);
}

void InfoSheet::OnAwake() {
  CG->alpha = 0;
  CalculateStartingPosition();
}

void InfoSheet::CalculateStartingPosition() {
  // A sheet 800 high is lowered to -740, which leaves 60 in view. The flag lets this happen only
  // once.
  if (!std::exchange(StartingPositionCalculated, true)) RT->SetAnchoredY(Lowered().y);
}

// It may have been left while it was raised, and opened again before it had faded.
void InfoSheet::OnBeginOpening() {
  RT->SetAnchoredPosition(Lowered());
  scroller->SetVerticalPosition(1);
  ExitButton->node().SetActive(false);
  BackToImageButton->node().SetActive(false);
}

void InfoSheet::OnCompleteOpening() {
  ReadMoreButton->node().SetActive(true);
  // Leaving a raised sheet keeps the flag true, and the next slide up would then flip it to false.
  FullyOpen = false;
}

void InfoSheet::ReadMoreButtonClicked() {
  // Hidden at once, so that it cannot be tapped again during the slide.
  ReadMoreButton->node().SetActive(false);
  Transition(Slide, kSlide, {0, 0});
}

void InfoSheet::BackToImageButtonClicked() {
  BackToImageButton->node().SetActive(false);
  Transition(Slide, kSlide, Lowered());
}

void InfoSheet::OnBeginInPlaceTransition(Seconds) {
  // The flag changes only at the end of a slide, so true here means that the sheet is about to go
  // down.
  if (FullyOpen) ExitButton->node().SetActive(false);
}

void InfoSheet::OnCompleteInPlaceTransition() {
  FullyOpen = !FullyOpen;
  ReadMoreButton->node().SetActive(!FullyOpen);
  BackToImageButton->node().SetActive(FullyOpen);
  ExitButton->node().SetActive(FullyOpen);
}

void InfoSheet::ExitButtonClicked() { close_up().ExitButtonClicked(); }

void PromptInfoSheet::BackToImageButtonClicked() {
  Log("S3->EXIT BUTTON ACTIVE");
  // The close-up would otherwise show its button only when the slide has ended. Its own handler
  // hides the button just for a rising sheet, so it stays visible here.
  close_up().ShowExitButton();
  InfoSheet::BackToImageButtonClicked();
}

void PromptInfoSheet::ExitButtonClicked() {
  Log("S4->EXIT BUTTON CLICKED");
  InfoSheet::ExitButtonClicked();
  // Raising the sheet hid this button, so it is put back for the next time.
  close_up().ShowExitButton();
}

void Screen4::OnAwake() {
  Instance = this;
  InfoSheet::OnAwake();
}

void Screen4::ReadMoreButtonClicked() {
  Log("Read More button clicked");
  InfoSheet::ReadMoreButtonClicked();
}

void Screen4::ExitButtonClicked() {
  PromptInfoSheet::ExitButtonClicked();
  SystemManager::Instance->startPollingForAudio();
}

}  // namespace guide
