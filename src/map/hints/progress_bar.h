#pragma once

#include "core/guide.h"
#include "engine/widgets/image.h"

namespace guide {

// Measures how far the visitor has pinched toward leaving a floor: it shrinks as the pinch grows.
// Its canvas counts in points of 1/72 inch. The hint chip shows what it measures.
class ScreenSpaceProgressBar : public Component {
 public:
  static constexpr float HEIGHT_OF_BOTTOM_BUTTON_PT = 75;
  static constexpr Color kShown = kBlack.WithAlpha(0.5f);
  // The width of a bar at no progress.
  static float FullWidth();

  // How far above its anchor a bar of that height puts itself.
  static float Elevation(float height);

  void SetProgress(float progress, bool allowFadeIn, bool fadeOutAtZero);
  void BeginNewColorAnimation(Color color);
  void UpdateBackgroundColor(Color color) { progressBar->color = color; }

  Handle<Image> progressBar;
  bool startedFadeIn = false, startedFadeOut = false;

 protected:
  void Awake() override;
};

// A canvas under all others that holds the bar and the hint chip.
void BuildHintCanvas(Node& root);

}  // namespace guide
