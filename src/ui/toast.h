#pragma once

#include "core/guide.h"

namespace guide {

// Shows short-lived captions on the main canvas.
class ScreenSpaceToolTip : public Component {
 public:
  // `position` is the toast's middle, in screen pixels.
  void ShowToastAtPosition(std::string_view text_string, Vec2 position);

 private:
  static Routine Dismiss(Handle<Node> toast);
};

}  // namespace guide
