#pragma once

#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

namespace guide {

// Tells a visitor on site that there is nothing to see where they stand.
class UINoArtworkNearbyScreen : public UIScreen {
 public:
  static constexpr int kIndex = 3;

  Handle<Text> content;
  // What is drawn. It gives way to the strip, the carousel and the floor selector.
  Handle<CanvasGroup> pill;
  bool NavigationModeState = false;

  void Show(bool);
  void Hide(bool);
  void UserLocationSet_OnSite(bool flag);

  void Open(ScreenTransitionType TT, Seconds Duration) override;
  void Open(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) override;
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace guide
