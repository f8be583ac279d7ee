/*
 * Turns a guide's cards into tappable rows and opens the page of the one tapped.
 * SetMobileInterface clones a row for each card; a row's click goes through the static Instance to
 * DisplayCard, which locks the rows, slides the page in and fills it. The rows unlock when that
 * page begins closing.
 */
#include "screens/info/card_list.h"

#include "core/app_specific_properties.h"
#include "screens/common/parts.h"
#include "screens/common/slides.h"
#include "screens/info/card_icon.h"
#include "screens/info/card_text.h"

namespace guide {

void UIInfoListEntry::Show(CardPtr card) {
  using enum EntryTypeType;
  Card = std::move(card);
  const CardTitle title = ParseCardTitle(Card->FirstTitle());
  NameLabel_t->SetText(title.shown);
  EntryType = title.tag == "site" ? site : title.tag == "app" ? app : none;
  // The title's words come first: "Parking [site]" gets the parking icon, and the tag decides only
  // when no topic word matches.
  icon->SetIcon(CardIcon(title.shown, title.tag));
}

void UIInfoListEntry::OnClick() { Screen9::Instance->DisplayCard(*Card); }

void Screen9::OnAwake() {
  CG->alpha = 0;
  Instance = this;
  MuseumName->SetText(AppSpecificProperties::Instance->GUIDE_NAME);
}

void Screen9::SetMobileInterface(GuidePtr MI) {
  // Rows of an earlier call go first, or their cards would stay listed beside the new ones.
  DestroyAll(ButtonList);
  Node& model = ListTemplate->node();
  for (const CardPtr& card : MI->information_cards) {
    Node& row = Clone(model, model.parent());
    row.Require<UIInfoListEntry>().Show(card);
    ButtonList.emplace_back(row.Require<Button>());
  }
}

void Screen9::DisplayCard(const QvxCard& C) {
  SetButtonsInteractive(false);
  SlideForward(*this, *S10);
  S10->DisplayCard(C);
}

void Screen9::OnScreenBeganClosing(int iScreen) {
  if (iScreen == Screen10::kIndex) SetButtonsInteractive(true);
}

void Screen9::SetButtonsInteractive(bool interactive) {
  for (const auto& button : ButtonList) button->SetInteractable(interactive);
}

}  // namespace guide
