#pragma once

#include "core/guide.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace guide {

// The banner with the next instruction of a route, and the button that ends it.
class NavigationStatus : public Component {
 public:
  Handle<Button> closeButton;
  Handle<Text> statusText;
  Handle<CanvasGroup> CG;

  void Show(bool) { CG->SetShown(true); }
  void Hide(bool) { CG->SetShown(false); }
  void UpdateText(std::string text) { statusText->SetText(std::move(text)); }
  void ExitButtonAction();
  // Stops listening.
  void Destroy();

 protected:
  void Awake() override;
};

}  // namespace guide
