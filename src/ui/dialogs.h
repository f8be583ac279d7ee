#pragma once

#include "engine/widgets/text.h"
#include "ui/ui_screen_manager.h"

namespace guide {

// All screens of the dialog panel open and close with a fade this long.
inline constexpr Seconds kDialogFade = 0.2f;

// The shared message with one button. A second message replaces the first.
class SystemDialog : public UIScreen {
 public:
  static constexpr int kIndex = 0;

  static inline Handle<SystemDialog> Instance;
  Handle<Text> TitleText_t, DescriptionText_t, CloseText_t;
  Action CloseAction;

  // A message that is up waits under a newer one, and shows again when that is answered, so that
  // no answer that it offers is lost.
  void showDialog(std::string title, std::string description, std::string closeTitle,
                  Action closeAction = nullptr);
  void closeDialog();
  // Closes it without its action, if it still shows the message of that title; a waiting message
  // of that title is dropped.
  void Dismiss(std::string_view title);
  // A newer message takes the place of the message of that title rather than covering it.
  void Supersede(std::string_view title);

  void SetThemeColor(Color C) override { CloseText_t->color = C; }
  void OnAwake() override;

 private:
  struct Message {
    std::string title, description, close_title;
    Action action;
  };

  void Show(Message message);
  void ShowWaiting();

  // Covered by newer messages, the newest last.
  std::vector<Message> waiting_;
  bool superseded_ = false;
};

// The modal busy indicator with a message.
class SpinnerDialog : public UIScreen {
 public:
  static constexpr int kIndex = 2;

  static inline Handle<SpinnerDialog> Instance;
  Handle<Text> loadingText_t;

  // A spinner that is already up only changes its message.
  void showDialog(std::string mesg);
  // Does nothing when it is closed or closing already.
  void closeDialog();

  void OnAwake() override;
};

// Adds these two to the dialog panel.
void BuildSharedDialogs(UIScreenManager& panel);

}  // namespace guide
