/*
 * Fills the page of one card and answers taps on its links. DisplayCard drops the old paragraphs,
 * splits the card's text and clones an entry for each piece, with its markup parsed for the label.
 * The list slides the page in, and the caret slides it back.
 */
#include "screens/info/card_page.h"

#include "screens/common/links.h"
#include "screens/common/parts.h"
#include "screens/common/slides.h"
#include "screens/info/card_list.h"
#include "screens/info/card_text.h"

namespace guide {

void UIInfoPageEntry::OnPointerClick(std::string target) {
  LogError("Link::{}", target);
  OpenLink(target);
}

void UIInfoPageEntry::OnLinkClicked(std::string _LinkTarget) {
  // Rewrites only what follows the four characters of "tel:"; other targets, such as mailto links,
  // pass unchanged.
  if (_LinkTarget.starts_with("tel:"))
    _LinkTarget = "tel:" + DialledNumber(std::string_view(_LinkTarget).substr(4));
  Log("LinkTarget::{}", _LinkTarget);
  OpenLink(_LinkTarget);
}

void Screen10::OnAwake() {
  ParkOnTheRight(*this);
  Scroller = node().GetInChildren<ScrollView>();
}

void Screen10::DisplayCard(const QvxCard& C) {
  DestroyAll(PageEntryList);
  TitleLabel_t->SetText(ParseCardTitle(C.FirstTitle()).shown);
  const CardBody body = SplitParagraphs(C.FirstText());
  Node& model = PageEntryTemplate->node();
  for (const std::string& paragraph : body.paragraphs) {
    auto& entry = Clone(model, model.parent()).Require<UIInfoPageEntry>();
    entry.SetThemeColor(ThemeColor);
    entry.Label_t->SetText(ParseParagraph(paragraph));
    PageEntryList.emplace_back(entry);
  }
  // Text without paragraph tags leaves the scroller where it was.
  if (body.has_paragraph_tags) Scroller->SetVerticalPosition(1);
}

void Screen10::CaretButtonClicked() { SlideBack(*this, *Screen9::Instance); }

}  // namespace guide
