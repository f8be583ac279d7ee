#pragma once

#include "core/guide.h"
#include "engine/input/gestures.h"
#include "engine/widgets/image.h"

namespace guide {

class ScreenSpaceInstructionalText;
class ScreenSpaceProgressBar;

// The dark capsule that carries the hint line over the map, and under it a meter that fills as the
// visitor pinches out. It only shows what the hint line and the bar hold, and only while the map
// takes gestures: not behind the location step, its dialogs or the content check.
class HintChip : public Component {
 public:
  Handle<ScreenSpaceInstructionalText> hint;
  Handle<ScreenSpaceProgressBar> bar;
  Handle<Image> background, meter_track, meter_fill;

  // How far the pinch has come, from what the bar holds: 0 none, 1 far enough to leave.
  float Progress() const;
  // How much of the meter shows, from 0 to 1: none before the pinch has begun.
  float MeterShown() const;
  bool MapTakesGestures();

 protected:
  void LateUpdate() override;

 private:
  Handle<FullscreenLayer> gestures_;
};

}  // namespace guide
