/*
 * Turns pinch progress into the width and colour of an invisible bar, and builds the canvas where
 * the hint chip reads them. SetProgress sets the width at once but fades the colour, using two
 * flags so that repeated calls do not restart a fade. The canvas builder creates the bar and the
 * hint line before the chip, which needs handles to both.
 */
#include "map/hints/progress_bar.h"

#include "map/hints/hint_chip.h"
#include "map/hints/instructional_text.h"
#include "ui/kit/kit.h"

namespace guide {
namespace {

constexpr float kPointsPerInch = 72;
constexpr Seconds kFadeTime = 0.25f;
constexpr int kBeneathTheScreens = -10;
constexpr float kMeterWidth = 96;

// At 432 dots per inch, 1080 pixels make 180 points.
float InPoints(float pixels) { return pixels / Screen().dpi * kPointsPerInch; }

}  // namespace

float ScreenSpaceProgressBar::FullWidth() { return InPoints(Screen().size().x); }

float ScreenSpaceProgressBar::Elevation(float height) {
  return InPoints(height) * 0.5f * 2.5f + HEIGHT_OF_BOTTOM_BUTTON_PT * 0.5f;
}

void ScreenSpaceProgressBar::Awake() {
  progressBar = node().Get<Image>();
  Rect& rect = Rect::Of(node());
  rect.SetAnchoredY(Elevation(rect.height()));
}

void ScreenSpaceProgressBar::SetProgress(float progress, bool allowFadeIn, bool fadeOutAtZero) {
  Rect& rect = Rect::Of(node());
  // At a progress of 0.25 three quarters of the full width remain; values outside 0 to 1 are
  // clamped for the width only.
  const float width = FullWidth() * Clamp01(1 - progress);
  if (rect.size_delta().x != width) rect.SetSizeDelta({width, rect.size_delta().y});

  if (progress >= 1) {
    startedFadeIn = false;
    // A fade still running would write its colour over the clear one.
    Tween::KillAll(*this);
    UpdateBackgroundColor(kClear);
  } else if (progress > 0 || allowFadeIn) {
    startedFadeOut = false;
    // The flag lets only the first of a run of calls start the fade. It is cleared by a fade out
    // or by reaching 1, after which the bar can fade in again.
    if (!std::exchange(startedFadeIn, true)) BeginNewColorAnimation(kShown);
  } else if (progress == 0 && fadeOutAtZero) {
    startedFadeIn = false;
    if (!std::exchange(startedFadeOut, true)) BeginNewColorAnimation(kClear);
  }
}

void ScreenSpaceProgressBar::BeginNewColorAnimation(Color color) {
  Tween::KillAll(*this);
  TweenValue(*this, progressBar->color, color, kFadeTime,
             [this](Color c) { UpdateBackgroundColor(c); });
}

void BuildHintCanvas(Node& root) {
  // With this many pixels to a unit, one canvas unit is one point, which is what FullWidth counts
  // in.
  root.Add<Canvas>(kBeneathTheScreens).SetPixelsPerUnit(Screen().dpi / kPointsPerInch);
  // The bar only measures; the chip draws what it measures.
  const View measure = View(root).Box("Measure").Fill().Alpha(0);
  auto& bar = measure.Box("ProgressBar")
                  .Size(0, kMapStripHeight)
                  .Pin({0.5f, 0})
                  .Background(kClear)
                  .PassTouches()
                  .Add<ScreenSpaceProgressBar>();

  // Laid out in the screens' units, and scaled to them.
  const float unit = ScreenSpaceProgressBar::FullWidth() / CanvasWidth();
  const View board = View(root).Box("Board").Size(CanvasWidth(), 0).Pin({0.5f, 1});
  // The board is CanvasWidth() units wide, so this scale makes it exactly as wide as a full bar.
  board.node().SetLocalScale(Vec3(unit));
  const View chip = board.Column(5, {14, 6}).Named("HintChip").FitBoth().Background(kClear);
  chip.Pin({0.5f, 1}, {0, -kMapHintTop}).Corners(Image::kRound).PassTouches();
  chip.Across(Align::kCenter);
  TextStyle style = kCaption;
  style.color = ScreenSpaceInstructionalText::clearWhite;
  auto& hint = chip.Label("", style).Lines(1).Add<ScreenSpaceInstructionalText>();
  const View track = chip.Box("Meter").Size(kMeterWidth, 3).Background(kClear).Corners(1.5f);
  const View fill = track.Box("Fill").Fill().Background(kClear).Corners(1.5f);

  auto& shown = chip.Alpha(1).Add<HintChip>();
  shown.hint = hint;
  shown.bar = bar;
  shown.background = chip.Get<Image>();
  shown.meter_track = track.Get<Image>();
  shown.meter_fill = fill.Get<Image>();
}

}  // namespace guide
