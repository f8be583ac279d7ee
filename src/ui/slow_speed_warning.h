#pragma once

#include "engine/widgets/text.h"
#include "ui/ui_screen_manager.h"

namespace guide {

// The blinking banner that tells of a slow content download.
class UISlowSpeedWarning : public UIScreen {
 public:
  static inline Handle<UISlowSpeedWarning> Instance;
  Handle<Node> fullBanner;
  Handle<Text> bannerText;
  bool isOpen = false;
  Seconds dTime = 0;
  // The next blink fades out.
  bool fadeBool = false;

  void showBanner();
  void hideBanner();

  void SetThemeColor(Color C) override;
  void OnAwake() override;
  void OnUpdate() override;

 private:
  Tween blink_;
};

void BuildSlowSpeedPanel(UIScreenManager& panel);

}  // namespace guide
