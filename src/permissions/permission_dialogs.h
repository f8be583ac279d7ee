#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

namespace guide {

// Lists what on-site use still lacks, and turns follow-me on as soon as nothing does.
class PermissionCheckDialog : public UIScreen {
 public:
  static constexpr int kIndex = 1;
  static inline Handle<PermissionCheckDialog> Instance;

  Handle<Button> LocationButton, WifiButton, BluetoothButton;
  bool dialogOpen = false;

  void showDialog();
  void closeDialog();
  void locationButtonTapped();
  void wifiButtonTapped();
  void bleButtonTapped();

  void OnAwake() override;
  void OnUpdate() override;
  void SetThemeColor(Color C) override;

 private:
  Routine StartFollowing();
};

// Refers the visitor to the system's settings. Both of its buttons only close it.
class SystemSettingsDialog : public UIScreen {
 public:
  static constexpr int kIndex = 3;
  static inline Handle<SystemSettingsDialog> Instance;

  Handle<Text> TitleText_t, DescriptionText_t, CloseText_t, SettingsText_t;

  void showDialog(std::string title, std::string description);
  void closeDialog();
  void SettingsAction() { closeDialog(); }

  void OnAwake() override;
  void SetThemeColor(Color C) override { CloseText_t->color = SettingsText_t->color = C; }
};

// Adds these two to the dialog panel.
void BuildPermissionDialogs(UIScreenManager& panel);

}  // namespace guide
