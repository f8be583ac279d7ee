#include "screens/feedback/feedback_screen.h"

#include "core/app_specific_properties.h"
#include "engine/bridge/device.h"
#include "engine/net/url.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "screens/common/parts.h"
#include "ui/dialogs.h"

namespace guide {
namespace {

constexpr int kHighestLowRating = 3;
constexpr Seconds kStarsShown = 0.3f;
constexpr Seconds kPageChange = 0.5f;
constexpr Seconds kLiftTime = 0.3f;
// The stars' heights within their parent.
constexpr float kHighPageStars = 100;
constexpr float kLowPageStars = 170;
// In screen pixels.
constexpr float kStarsUnderPrompt = 100;
// Room left between a field and the keyboard, in canvas units.
constexpr float kAboveKeyboard = 12;

CanvasGroup& GroupOf(const Text& label) { return label.node().Require<CanvasGroup>(); }

void FadeIn(std::initializer_list<Text*> labels) {
  for (const Text* label : labels) {
    GroupOf(*label).alpha = 0;
    GroupOf(*label).FadeTo(1, kPageChange);
  }
}

void Tell(std::string title, std::string text, std::string button = "Close") {
  SystemDialog::Instance->showDialog(std::move(title), std::move(text), std::move(button));
}

}  // namespace

void Screen8::OnAwake() {
  CG->alpha = 0;
  defaultY = keyboardExpandY = form->position().y;
  Rect::Of(*PreStarsContainer).SetAnchoredY(HeightUnderPrompt());
  CloseHighRatingPage();
  CloseLowRatingPage();
}

void Screen8::SetThemeColor(Color C) {
  for (const auto& star : RateStarButtons) View(*star).Tint(C).Child("Active").Tint(C);
  for (const auto& button : {HighRatingOKButton, HighRatingNoThanksButton, SubmitFeedbackButton}) {
    View(*button).Child("Text").Tint(C);
  }
}

void Screen8::OnUpdate() {
  const TextField* field = LowRatingEmailField->focused()        ? LowRatingEmailField.get()
                           : LowRatingCommentsField_t->focused() ? LowRatingCommentsField_t.get()
                                                                 : nullptr;
  const float raised = field ? defaultY + KeyboardLift(*field) : keyboardExpandY;
  const bool editing = field != nullptr;
  if (std::exchange(expanded, editing) == editing && raised == keyboardExpandY) return;
  keyboardExpandY = raised;
  MoveToHeight(*form, expanded ? keyboardExpandY : defaultY, kLiftTime)
      .SetEase(Ease::kOutExpo)
      .Replacing("lift");
}

float Screen8::KeyboardLift(const TextField& field) const {
  const float keyboard_top = kKeyboardHeight * Screen().height;
  const float field_bottom = field.rect().ScreenBox().min.y - (form->position().y - defaultY);
  const float room = kAboveKeyboard * node().world_scale().y;
  return std::max(0.0f, keyboard_top + room - field_bottom);
}

void Screen8::RateStarButtonHit(int Stars) {
  rating = Stars;
  FillStars(Stars);
  // On the panel, so that leaving the tab cannot strand the screen between two pages.
  answer_.Stop();
  answer_ = Manager->StartRoutine(AnswerRating());
}

Routine Screen8::AnswerRating() {
  co_await Wait(kStarsShown);
  const bool high = rating > kHighestLowRating;
  SetStarsInteractive(false);
  GroupOf(*PreRateLabel1).FadeTo(0, kPageChange);
  MoveStars(high ? kHighPageStars : kLowPageStars).SetEase(high ? Ease::kOutExpo : Ease::kOutQuad);
  co_await Wait(kPageChange);
  SetShown({PreRateLabel1}, false);
  ShowBackButton(true);
  if (high) {
    OpenHighRatingPage();
    FadeIn({HighRatingLabel1_t});
  } else {
    OpenLowRatingPage();
    FadeIn({LowRatingLabel1_t, LowRatingLabel2_t, LowRatingLabel3_t});
  }
}

void Screen8::EnterPreRateMode() {
  FillStars(0);
  SetStarsInteractive(true);
  CloseHighRatingPage();
  CloseLowRatingPage();
  MoveStars(HeightUnderPrompt()).SetEase(Ease::kOutExpo);
  SetShown({PreRateLabel1}, true);
  GroupOf(*PreRateLabel1).FadeTo(1, kPageChange);
}

void Screen8::FillStars(int count) {
  for (int i = 0; i < PreStarsContainer->child_count(); ++i) {
    PreStarsContainer->child(i).Find("Active")->SetActive(i < count);
  }
}

void Screen8::SetStarsInteractive(bool interactive) {
  for (const auto& star : RateStarButtons) View(*star).Get<Button>().SetInteractable(interactive);
}

Tween Screen8::MoveStars(float height) {
  return Rect::Of(*PreStarsContainer).SlideTo({0, height}, kPageChange);
}

// Within the parent, so that it also holds while the screen comes down from the keyboard.
float Screen8::HeightUnderPrompt() const {
  return PreRateLabel1->node().local_position().y - kStarsUnderPrompt / node().world_scale().y;
}

void Screen8::ShowHighPage(bool shown) {
  SetShown({HighRatingOKButton, HighRatingNoThanksButton, HighRatingLabel1_t}, shown);
}

void Screen8::ShowLowPage(bool shown) {
  SetShown({LowRatingLabel1_t, LowRatingLabel2_t, LowRatingLabel3_t, LowRatingCommentsField_t,
            LowRatingEmailField, SubmitFeedbackButton},
           shown);
  ShowBackButton(shown);
}

void Screen8::ShowPromptPage(bool shown) {
  SetShown({PreRateLabel1}, shown);
  for (const auto& star : RateStarButtons) SetShown({star}, shown);
  ShowBackButton(!shown);
}

// The caret comes with the bar of a step in, so it stands at the margin as on every other screen.
void Screen8::ShowBackButton(bool shown) {
  SetShown({BackButton}, shown);
  step_bar->SetActive(shown);
  title_bar->SetActive(!shown);
}

// Said when the system has no app for a link, so that nobody is thanked for what never left.
std::string Screen8::WhereToWrite() {
  const VenueSettings& venue = *AppSpecificProperties::Instance;
  if (venue.feedback_address.empty()) return {};
  return fmt::format(" You can write to us at {}.", venue.feedback_address);
}

void Screen8::OKButtonClicked() {
  const bool opened = OpenRatingPage();
  EnterPreRateMode();
  if (!opened) {
    return Tell("Store Not Available",
                "This device has no app that opens the store page." + WhereToWrite(), "OK");
  }
  Tell("Thank You", "Your feedback has been submitted.", "OK");
}

bool Screen8::OpenRatingPage() { return Device::Get().OpenUrl(GetRateMyAppURL()); }

std::string Screen8::GetRateMyAppURL() {
  const VenueSettings& venue = *AppSpecificProperties::Instance;
  return venue.store_host + "/store/apps/details?id=" + PercentEncode(venue.package_id);
}

void Screen8::SubmitFeedbackButtonClicked() {
  const std::string& comments = LowRatingCommentsField_t->text();
  // A phone keyboard leaves a blank after a suggested word.
  const std::string address(Trimmed(LowRatingEmailField->text()));
  if (comments.empty()) {
    return Tell("Missing Feedback", "Please enter your feedback so we can improve the app.");
  }
  if (!IsEmail(address)) {
    return Tell("Incorrect or Missing Email", "Please verify you have entered your email address.");
  }
  // The form keeps its texts, so the visitor can still copy them into a message of their own.
  if (!SubmitFeedback(address, comments)) {
    return Tell("Feedback Not Sent",
                "This device has no app that sends e-mail, so your feedback was not sent." +
                    WhereToWrite());
  }
  EnterPreRateMode();
  Tell("Thank You", "You're feedback has been submited.");
}

bool Screen8::SubmitFeedback(const std::string& EmailAddress, const std::string& Comments) {
  static const Pattern kLineEnd("\r?\n");
  const VenueSettings& venue = *AppSpecificProperties::Instance;
  const std::string body = kLineEnd.ReplaceAll(Comments + "\n\n" + EmailAddress, "\r\n");
  return Device::Get().OpenUrl(
      fmt::format("mailto:{}?subject={}&body={}", PercentEncode(venue.feedback_address, "@"),
                  PercentEncode("Feedback on " + venue.GUIDE_NAME), PercentEncode(body)));
}

// Any name, one at sign and a domain of dotted parts: new top-level domains run past four letters,
// and names may hold "+" or start with a digit. The blanks around it are not part of it.
bool Screen8::IsEmail(std::string_view email) {
  static const Pattern kAddress(R"([^\s@]+@[\pL\pN-]+(\.[\pL\pN-]+)+)");
  return kAddress.MatchesWhole(Trimmed(email));
}

}  // namespace guide
