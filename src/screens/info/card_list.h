/*
 * Declares the card list and its rows: a row holds its card and passes it to the list when
 * clicked, and the list passes it on to the page in S10.
 */
#pragma once

#include "screens/info/card_page.h"

namespace guide {

// The row of an information card.
class UIInfoListEntry : public Component {
 public:
  enum class EntryTypeType { none, site, app };

  CardPtr Card;
  Handle<Text> NameLabel_t;
  Handle<Image> icon;
  EntryTypeType EntryType = EntryTypeType::none;

  void Show(CardPtr card);
  void OnClick();
};

// The list of the guide's information cards.
class Screen9 : public UIScreen {
 public:
  // Set in OnAwake; rows and the card page's caret reach the list through it, so neither may be
  // used earlier.
  static inline Handle<Screen9> Instance;
  Handle<Screen10> S10;
  std::vector<Handle<Button>> ButtonList;
  Handle<UIInfoListEntry> ListTemplate;
  Handle<UIInfoPageEntry> PageTemplate;
  Handle<Text> MuseumName;

  void DisplayCard(const QvxCard& C);

  void SetMobileInterface(GuidePtr MI) override;
  void OnAwake() override;
  void OnBeginOpening() override { SetButtonsInteractive(true); }
  void OnScreenBeganClosing(int iScreen) override;

 private:
  void SetButtonsInteractive(bool interactive);
};

void BuildInfoPanel(UIScreenManager& panel);

}  // namespace guide
