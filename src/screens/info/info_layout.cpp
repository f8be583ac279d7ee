/*
 * Builds the card list and the card page and binds their widgets to the fields that the screens
 * fill later. BuildInfoPanel adds both screens, builds each, and only then links the list to the
 * page.
 */
#include "screens/common/thumbnail_list.h"
#include "screens/info/card_list.h"

namespace guide {
namespace {

void BuildCardRow(View row) {
  auto& entry = row.Add<UIInfoListEntry>();
  AsListRow(row, {.thumbnail = 0}).title.Bind(entry.NameLabel_t);
  row.Named("OnClick").Gap(kMargin).OnClick(&entry, &UIInfoListEntry::OnClick);
  // Added after the title but moved to the front of the row. The glyph named here lasts until Show
  // sets the card's own.
  row.Icon("info_outline", 22).Themed().Bind(entry.icon).node().SetAsFirstSibling();
}

void BuildParagraph(View paragraph) {
  auto& entry = paragraph.Add<UIInfoPageEntry>();
  // The text after a link is black, so the rest is too.
  paragraph.With<Text>("", kBody.Colored(kBlack)).Bind(entry.Label_t);
  // Label taps go to OnPointerClick, which opens the target as it stands, without the rewriting of
  // numbers in OnLinkClicked.
  entry.Label_t->on_link.Add(&entry, &UIInfoPageEntry::OnPointerClick);
}

void BuildList(Screen9& screen) {
  const View page = AsPage(screen);
  TitleBar(page, "More");
  const View list = ScrollColumn(page);
  const View heading = list.Box("Heading");
  BuildListHeading(heading);
  heading.Child("Text").Bind(screen.MuseumName);
  list.Template("CardRow", BuildCardRow).Bind(screen.ListTemplate);
}

void BuildCardPage(Screen10& screen) {
  const View page = AsPage(screen);
  BackCaret(NavBar(page, "More"), "CaretButtonClicked")
      .OnClick(&screen, &Screen10::CaretButtonClicked);
  const View content = ScrollColumn(page, kParagraphGap, {kMargin, 24});
  content.Label("", kTitle).Bind(screen.TitleLabel_t);
  content.Template("Paragraph", BuildParagraph).Bind(screen.PageEntryTemplate);
}

}  // namespace

void BuildInfoPanel(UIScreenManager& panel) {
  auto& list = panel.AddScreen<Screen9>(0, "Screen9");
  // The list compares a closing screen's index with kIndex to unlock its rows, so the page must be
  // added under that index.
  auto& card = panel.AddScreen<Screen10>(Screen10::kIndex, "Screen10");
  BuildList(list);
  BuildCardPage(card);
  list.S10 = card;
  // Copies a handle that BuildCardPage binds, so it has to come after that call.
  list.PageTemplate = card.PageEntryTemplate;
}

}  // namespace guide
