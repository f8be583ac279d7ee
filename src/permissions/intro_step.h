#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

namespace guide {

// Asks whether the visitor is at the venue, unless their position can tell.
class PermissionsIntroScreen : public UIScreen {
 public:
  static constexpr int kIndex = 0;
  static inline Handle<PermissionsIntroScreen> Instance;

  Handle<Button> AtLocationButton, NotAtLocationButton;
  Handle<Image> BackgroundImage;
  Handle<Text> PleaseAllowLocationLabel_t;
  // The question with its buttons, and the picture behind it.
  Handle<CanvasGroup> TextCG, BGCG;

  void AllowLocationButtonClicked();
  void NotAtLocationButtonClicked();
  void NotAtLocation();
  void FadeIn();

  void OnAwake() override;
  void OnBeginOpening() override;

 private:
  void Check();
  void NextStep();
  void SetButtonsInteractable(bool interactable);
};

}  // namespace guide
