#include "map/hints/progress_bar.h"

#include "map/hints/instructional_text.h"
#include "ui/kit/kit.h"

namespace guide {
namespace {

constexpr float kPointsPerInch = 72;
constexpr Seconds kFadeTime = 0.25f;
constexpr Color kShown = kBlack.WithAlpha(0.5f);
constexpr int kBeneathTheScreens = -10;

float InPoints(float pixels) { return pixels / Screen().dpi * kPointsPerInch; }

}  // namespace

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
  const float width = InPoints(Screen().size().x) * Clamp01(1 - progress);
  if (rect.size_delta().x != width) rect.SetSizeDelta({width, rect.size_delta().y});

  if (progress >= 1) {
    startedFadeIn = false;
    Tween::KillAll(*this);
    UpdateBackgroundColor(kClear);
  } else if (progress > 0 || allowFadeIn) {
    startedFadeOut = false;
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
  root.Add<Canvas>(kBeneathTheScreens).SetPixelsPerUnit(Screen().dpi / kPointsPerInch);
  // The strip lies along the top, clear of the buttons and the nearby strip, and is sized like
  // them.
  const float unit = InPoints(Screen().size().x) / CanvasWidth();
  const float height = kMapStripHeight * unit;
  const View rail = View(root).Box("Rail").Top(height + ScreenSpaceProgressBar::Elevation(height));
  rail.Box("ProgressBar")
      .Size(0, height)
      .Pin({0.5f, 0})
      .Background(kClear)
      .PassTouches()
      .With<ScreenSpaceProgressBar>();

  TextStyle style = kCaption;
  style.color = ScreenSpaceInstructionalText::clearWhite;
  const View hint =
      rail.Label("", style).Size(CanvasWidth(), kMapStripHeight).Pin({0.5f, 1}).Centered();
  hint.With<ScreenSpaceInstructionalText>().node().SetLocalScale(Vec3(unit));
}

}  // namespace guide
