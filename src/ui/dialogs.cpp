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
  std::erase_if(waiting_, [&](const Message& message) { return message.title == title; });
  if (IsOpenOrOpening() && TitleText_t->text() != title && !superseded_) {
    waiting_.push_back({TitleText_t->text(), DescriptionText_t->text(), CloseText_t->text(),
                        std::move(CloseAction)});
  }
  Show({std::move(title), std::move(description), std::move(closeTitle), std::move(closeAction)});
}

void SystemDialog::Show(Message message) {
  superseded_ = false;
  TitleText_t->SetText(std::move(message.title));
  DescriptionText_t->SetText(std::move(message.description));
  CloseText_t->SetText(std::move(message.close_title));
  Manager->Open(kIndex, Fade, kDialogFade);
  CloseAction = std::move(message.action);
}

void SystemDialog::closeDialog() {
  // Closed before the action runs, so that a message the action shows, as a retry that fails at
  // once does, stays up.
  Manager->Close(kIndex, Fade, kDialogFade);
  RunIfSet(CloseAction);
  ShowWaiting();
}

void SystemDialog::Dismiss(std::string_view title) {
  std::erase_if(waiting_, [&](const Message& message) { return message.title == title; });
  if (!IsOpenOrOpening() || TitleText_t->text() != title) return;
  Manager->Close(kIndex, Fade, kDialogFade);
  ShowWaiting();
}

void SystemDialog::Supersede(std::string_view title) {
  std::erase_if(waiting_, [&](const Message& message) { return message.title == title; });
  if (TitleText_t->text() == title) superseded_ = true;
}

void SystemDialog::ShowWaiting() {
  // The action may have put up a message of its own, which comes first.
  if (IsOpenOrOpening() || waiting_.empty()) return;
  Message next = std::move(waiting_.back());
  waiting_.pop_back();
  Show(std::move(next));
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
