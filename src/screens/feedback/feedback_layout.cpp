/*
 * Builds the feedback panel: one screen whose form holds the prompt with its stars, a page for
 * high ratings and a page for low ones. The three parts float in the same form, and the bars above
 * it belong to the page, so they do not move with it. Each control is bound to a handle of the
 * screen and calls one of its methods.
 */
#include "screens/feedback/feedback_screen.h"

namespace guide {
namespace {

// Distances from the page's top. The stars' heights are measured up from the first.
constexpr float kStarsOrigin = 244;
constexpr float kHighPageTop = 210;
// The fields lie far enough down to stay in view when the screen is raised.
constexpr float kLowPageTop = 128;
constexpr float kStarSize = 46;

void AddPrompt(View stage, float page_height, Screen8& screen) {
  const View prompt = stage.Label("How do you like this guide?", kTitle).Centered().Alpha(1);
  prompt.Size(CanvasWidth() - 2 * kMargin, kTitle.line_height).Bind(screen.PreRateLabel1);
  // The stage starts kStarsOrigin below the page's top, so this offset takes that distance out and
  // counts from the middle of the page. For a page 800 high it is 244 - 400 - 36 = -192.
  prompt.Pin({0.5f, 0.5f}, {0, kStarsOrigin - page_height / 2 - 36});
  // The stars are placed from the pivot, which lies under the hint.
  prompt.rect().SetPivot({0.5f, -0.6f});
  prompt.Label("Tap a star to rate it.", kBody.Colored(kMuted))
      .Centered()
      .Bottom(kBody.line_height, {0, -kBody.line_height - 4});
  const View badge = prompt.Box("Badge").Size(80, 80).Pin({0.5f, 1}, {0, 100}).Background(kWash);
  badge.Corners(Image::kRound).Themed(0.1f).Icon("rate_review", 36).Themed();
}

void AddStars(View stage, Screen8& screen) {
  const View stars = stage.Row(8).Named("Stars").Along(Align::kCenter);
  stars.Size(CanvasWidth(), kStarSize).Bind(screen.PreStarsContainer).rect().SetPivot({0.5f, 1});
  for (int count = 1; count <= Screen8::kStars; ++count) {
    const View star = stars.Icon("star_border", kStarSize).Named(fmt::format("Star{}", count));
    // The count is captured by value, as the loop variable is gone by the time a star is tapped.
    star.OnClick(&screen, [&screen, count] { screen.RateStarButtonHit(count); });
    // The stars are appended in order, so in a list that starts empty star 3 is at index 2.
    star.Bind(screen.RateStarButtons.emplace_back());
    // The filled star is a hidden child of the outlined one, so it can be shown without changing
    // the button.
    star.Icon("star", kStarSize).Named("Active").Hidden();
  }
}

void AddHighPage(View page, Screen8& screen) {
  // Starts at 210, above the stars' origin at 244, and so shares its space with the stage.
  const View column = page.Column(8, {40, 0}).Floating().Top(kFitContent, {0, kHighPageTop});
  column.Label("We are glad that you like it. Would you rate it in the store?", kHeading)
      .Centered()
      .Alpha(1)
      .Bind(screen.HighRatingLabel1_t);
  column.Space(8);
  SecondaryButton(column, "HighRatingOKButton", "OK")
      .OnClick(&screen, &Screen8::OKButtonClicked)
      .Bind(screen.HighRatingOKButton);
  TextButton(column, "HighRatingNoThanksButton", "No Thanks")
      .OnClick(&screen, &Screen8::NoThanksButtonClicked)
      .Bind(screen.HighRatingNoThanksButton);
}

void AddLowPage(View page, Screen8& screen) {
  const View form =
      page.Column(kMargin, {kMargin, 0}).Floating().Top(kFitContent, {0, kLowPageTop});
  form.Label("What could we do better?", kHeading)
      .Centered()
      .Alpha(1)
      .Bind(screen.LowRatingLabel1_t);
  const View comments = form.Column(4);
  comments.Label("YOUR COMMENTS", kCaption).Alpha(1).Bind(screen.LowRatingLabel2_t);
  InputField(comments, "LowRatingCommentsField_t", "Tell us what happened", 3)
      .Bind(screen.LowRatingCommentsField_t);
  const View address = form.Column(4);
  address.Label("YOUR EMAIL", kCaption).Alpha(1).Bind(screen.LowRatingLabel3_t);
  InputField(address, "LowRatingEmailField", "name@example.com").Bind(screen.LowRatingEmailField);
  SecondaryButton(form, "SubmitFeedbackButton", "Submit")
      .OnClick(&screen, &Screen8::SubmitFeedbackButtonClicked)
      .Bind(screen.SubmitFeedbackButton);
}

}  // namespace

void BuildFeedbackPanel(UIScreenManager& panel) {
  // It hides the map where the raised screen no longer does.
  AsAboveTabBar(View(panel).Box("Backdrop")).Background(kSurface);
  auto& screen = panel.AddScreen<Screen8>(0, "Screen8");
  const View page = AsPage(screen);
  // Under the title bar, which stays put while the form makes room for the keyboard.
  const View form = page.Box("Form").Floating().Fill().Bind(screen.form);
  // The background keeps the form from showing through when it moves up behind the bar.
  TitleBar(page, "Feedback").Background(kSurface).Bind(screen.title_bar);
  // Floats over the page with the same title and starts hidden; the back button is on this bar
  // alone.
  const View step = NavBar(page, "Feedback").Floating().Hidden().Bind(screen.step_bar);
  BackCaret(step, "BackButton").OnClick(&screen, &Screen8::BackAction).Bind(screen.BackButton);
  const View stage = form.Box("Stage").Floating().Top(0, {0, kStarsOrigin});
  AddPrompt(stage, page.rect().height(), screen);
  AddStars(stage, screen);
  AddHighPage(form, screen);
  AddLowPage(form, screen);
}

}  // namespace guide
