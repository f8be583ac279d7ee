/*
 * Redraws the chip after each frame's updates from the colours and width that the hint line and
 * the bar hold at that moment. It keeps no progress of its own.
 */
#include "map/hints/hint_chip.h"

#include "engine/widgets/canvas.h"
#include "map/hints/instructional_text.h"
#include "map/hints/progress_bar.h"
#include "ui/kit/style.h"

namespace guide {
namespace {

constexpr Color kChip = kInk.WithAlpha(0.78f);
constexpr Color kTrack = kWhite.WithAlpha(0.3f);

}  // namespace

float HintChip::Progress() const {
  // The bar holds what is left, so a bar 300 wide out of 400 means a progress of 0.25.
  const float left = Rect::Of(bar->node()).size_delta().x;
  const float whole = ScreenSpaceProgressBar::FullWidth();
  return whole > 0 ? Clamp01(1 - left / whole) : 0;
}

float HintChip::MeterShown() const {
  if (Progress() <= 0) return 0;
  return Clamp01(bar->progressBar->color.a / ScreenSpaceProgressBar::kShown.a);
}

bool HintChip::MapTakesGestures() {
  if (!gestures_) gestures_ = FindComponent<FullscreenLayer>();
  // A scene without a gesture layer counts as taking gestures.
  return !gestures_ || gestures_->enabled();
}

void HintChip::LateUpdate() {
  node().Require<CanvasGroup>().alpha = MapTakesGestures() ? 1 : 0;
  const Text& line = *hint->textCmp;
  const float text_shown = line.text().empty() ? 0 : line.color.a;
  const float meter = MeterShown();
  // The stronger of the two sets the capsule, so it stays while either the line or the meter
  // shows.
  background->color = kChip.WithAlpha(kChip.a * std::max(text_shown, meter));

  Node& meter_row = meter_track->node();
  if (meter_row.active_self() != (meter > 0)) meter_row.SetActive(meter > 0);
  meter_track->color = kTrack.WithAlpha(kTrack.a * meter);
  meter_fill->color = kWhite.WithAlpha(meter);
  meter_fill->rect().SetAnchors({0, 0}, {Progress(), 1});
}

}  // namespace guide
