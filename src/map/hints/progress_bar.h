#pragma once

#include "core/guide.h"
#include "engine/widgets/image.h"

namespace guide {

// The bar behind the hint line. It shrinks as the visitor pinches toward leaving a floor.
// Its canvas counts in points of 1/72 inch.
class ScreenSpaceProgressBar : public Component {
 public:
  static constexpr float HEIGHT_OF_BOTTOM_BUTTON_PT = 75;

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

// A canvas under all others that holds the bar and the hint line.
void BuildHintCanvas(Node& root);

}  // namespace guide
