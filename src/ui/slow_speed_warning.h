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

// Room under a tab's title bar that opens while the banner shows, so that the banner stands in it
// and covers nothing of the page; the banner is moved to the room of the page being shown.
class SlowBannerRoom : public Component {
 public:
  void LateUpdate() override;
};

void BuildSlowSpeedPanel(UIScreenManager& panel);
// Adds the room to a page's column, at the place where the banner should stand.
void AddSlowBannerRoom(Node& page);

}  // namespace guide
