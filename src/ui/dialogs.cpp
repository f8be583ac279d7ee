#include "ui/dialogs.h"

#include "core/app_specific_properties.h"

namespace guide {

void SystemDialog::OnAwake() {
  Instance = this;
  CG->alpha = 0;
  CloseAction = nullptr;
  SetThemeColor(AppSpecificProperties::Instance->THEME_COLOR);
}

void SystemDialog::showDialog(std::string title, std::string description, std::string closeTitle,
                              Action closeAction) {
  TitleText_t->SetText(std::move(title));
  DescriptionText_t->SetText(std::move(description));
  CloseText_t->SetText(std::move(closeTitle));
  Manager->Open(kIndex, Fade, kDialogFade);
  CloseAction = std::move(closeAction);
}

void SystemDialog::closeDialog() {
  RunIfSet(CloseAction);
  Manager->Close(kIndex, Fade, kDialogFade);
}

void SystemDialog::Dismiss(std::string_view title) {
  if (!IsOpenOrOpening() || TitleText_t->text() != title) return;
  Manager->Close(kIndex, Fade, kDialogFade);
}

void SpinnerDialog::OnAwake() {
  Instance = this;
  CG->alpha = 0;
}

void SpinnerDialog::showDialog(std::string mesg) {
  loadingText_t->SetText(std::move(mesg));
  // Fading in again from transparent would make a spinner that is up blink.
  if (IsOpenOrOpening()) return;
  Manager->Open(kIndex, Fade, kDialogFade);
}

void SpinnerDialog::closeDialog() {
  // A closing fade starts from opaque, so it would flash a spinner that was not showing.
  if (IsClosed() || CurrentTransitionState == TransitionState::TransitionOut) return;
  Manager->Close(kIndex, Fade, kDialogFade);
}

}  // namespace guide
