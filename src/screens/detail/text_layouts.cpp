// The two screens for reading: the transcripts, and the detail view without audio.

#include "screens/detail/detail_layout_parts.h"
#include "screens/detail/detail_panel.h"
#include "screens/detail/text_detail_screen.h"
#include "screens/detail/transcripts_screen.h"

namespace guide {
namespace {

// The buttons hang this far under their line, which is where the screen puts them on a tablet.
constexpr float kButtonRowDrop = 100;
constexpr float kPhonePicturesHeight = 300;
constexpr float kTabletPicturesHeight = 216;

// A page that scrolls by itself, with a fade at each end. The top fade starts hidden because the
// page starts at its top, where onScrollChange() would hide it too.
void BuildTranscriptPage(View view) {
  auto& page = view.Add<UIAudioTranscriptPage>();
  const View column = ScrollColumn(view, 12, {kMargin, 20, kMargin, 32});
  AddPageTexts(page, column, kTitle);
  column.Parent().Get<ScrollView>().on_value_changed.Add(&page,
                                                         &UIAudioTranscriptPage::onScrollChange);
  EdgeFade(view, true).Hidden().Bind(page.TopGradient);
  EdgeFade(view, false).Bind(page.BottomGradient);
}

// This page does not scroll but grows to the height of its text, which Screen12 reads to size the
// pager. It has no fades, so onScrollChange() must not be connected to it.
void BuildTextPage(View view) {
  view.AsColumn(8, {kMargin, 0}).Width(CanvasWidth()).FitHeight();
  AddPageTexts(view.Add<UIAudioTranscriptPage>(), view, kHeading);
}

void AddBar(Screen12& screen, View page) {
  const View bar = NavBar(page, "");
  BackCaret(bar, "LeftCaretClicked").OnClick(&screen, &Screen12::LeftCaretClicked);
  // The line lies 100 above the bar's centre and the row 100 below the line, so the buttons start
  // level with the bar. Moving ButtonRT to a local height of 0 would lift them out of it.
  const View line = bar.Box("Line").Size(CanvasWidth(), 0).Pin({0.5f, 0.5f}, {0, kButtonRowDrop});
  const View row = line.Row().Size(CanvasWidth(), kTouchSize).Along(Align::kEnd);
  row.Pin({0.5f, 0.5f}, {0, -kButtonRowDrop}).Bind(screen.ButtonRT);
  AsFavouriteButton(screen, row.Row(6, {kMargin, 0}).Height(kTouchSize));
  // This view has no track sheet to raise.
  const View carets = bar.Box("Carets").Hidden();
  AddCarets(screen, carets, carets);
}

}  // namespace

// Puts the page buttons and the pager in the body, which takes the room left under the bar. The
// pages scroll on their own, so the buttons stay in place at the bottom.
void LayOutTranscripts(Screen5& screen) {
  const View page = AsPage(screen);
  IconButton(NavBar(page, "Transcript"), "CloseButtonClicked", "close")
      .Pin({1, 0.5f}, {-6, 0})
      .OnClick(&screen, &Screen5::CloseButtonClicked);
  const View body = page.Box("Body").Grow();
  const View buttons = AddPageButtons(screen, screen, body).Bottom(Screen5::kButtonRowHeight);
  Divider(buttons).Floating().Top(kHairline);
  const View pages = body.Box("Pages").Fill().Background(kSurface).Bind(screen.PagersContainer);
  Pager(pages, "TextPager").Bind(screen.TextPager);
  body.Template("Page", BuildTranscriptPage).Bind(screen.PageTemplate);
}

// One scroll view holds the pictures, the heading and the texts, so a long text moves the pictures
// out of view instead of scrolling beneath them.
void LayOutTextDetail(Screen12& screen) {
  const View page = AsPage(screen);
  AddBar(screen, page);
  const View column = ScrollColumn(page);
  // The column's parent is the scroll view itself, which Screen12 sets back to the top when it
  // begins to open.
  column.Parent().Bind(screen.FullscreenScroller);
  AddPictures(screen, column)
      .Height(IsWideScreen() ? kTabletPicturesHeight : kPhonePicturesHeight)
      .Bind(screen.ImageSection);
  AddHeading(screen, column).Pad(kMargin);
  Divider(column);
  // With a single text both page buttons are hidden; the minimum height keeps a gap between the
  // divider and the text.
  AddPageButtons(screen, screen, column).MinHeight(kMargin);
  // Starts without height; Screen12::UpdatePagerLayout() gives it the current page's height plus
  // 20.
  const View holder = column.Box("Texts").Height(0).Bind(screen.PagersLE);
  Pager(holder, "TextPager").Bind(screen.TextPager);
  screen.TextPager->DoNotExpand = true;
  // TextPages::BuildPages() copies this once for the introduction and once for each card.
  holder.Template("Page", BuildTextPage).Bind(screen.TextOnlyPageTemplate);
}

}  // namespace guide
