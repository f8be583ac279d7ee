#pragma once

#include "model/guide_records.h"

namespace engine {
class FullscreenLayer;
}

namespace guide {

// The start-up's message when a content check ends without a guide.
inline constexpr char kNoGuideTitle[] = "Network Error";

// Shows the content check's progress on the map overlay, if there is one.
void ShowContentProgress(bool isDone, float progress, const std::string& status);

// What every scene that shows a guide does at its start: it puts up the two canvases and runs the
// content check, with map gestures held off until the check answers.
class GuideStarter : public Component {
 public:
  Handle<Node> MainView;
  Handle<Node> OverlayView;
  // The latest guide.
  GuidePtr mobileInterface;

 protected:
  void StartContentCheck();
  // `mobileInterface` is new. One check may bring two guides.
  virtual void OnGuideArrived(Color theme) = 0;
  // Gives every screen the colour and the guide, and shows the main canvas.
  void FeedScreens(Color theme);

 private:
  void OnCheckAnswered(GuidePtr guide);
  void SetGesturesAndScaling(bool enabled);

  Handle<FullscreenLayer> gesture_layer_;
};

}  // namespace guide
