#pragma once

#include "ui/kit/kit.h"

namespace guide {

// A paragraph of an information card.
class UIInfoPageEntry : public Component {
 public:
  Handle<Text> Label_t;

  void SetThemeColor(Color) {}
  // A tap on one of the label's links.
  void OnPointerClick(std::string target);
  // The same for a layout to bind to; it dials only a number's digits.
  void OnLinkClicked(std::string _LinkTarget);
};

// The page of one information card.
class Screen10 : public UIScreen {
 public:
  static constexpr int kIndex = 1;

  Handle<Text> TitleLabel_t;
  Handle<UIInfoPageEntry> PageEntryTemplate;
  std::vector<Handle<UIInfoPageEntry>> PageEntryList;
  Handle<ScrollView> Scroller;
  Color ThemeColor;

  void DisplayCard(const QvxCard& C);
  void CaretButtonClicked();

  void SetThemeColor(Color C) override { ThemeColor = C; }
  void OnAwake() override;
};

}  // namespace guide
