#pragma once

#include "core/menu_controller.h"

namespace guide {

// Shows short-lived captions on the main canvas.
class ScreenSpaceToolTip : public Component {
 public:
  Handle<MenuController> menuController;

  // `position` is the toast's middle, in screen pixels.
  void ShowToastAtPosition(std::string_view text_string, Vec2 position);

 protected:
  void Awake() override;

 private:
  static Routine Dismiss(Handle<Node> toast);
};

}  // namespace guide
