/*
 * Lays out the Directory's panel: the category list, the POI list, the POI page, and the close-up
 * with its sheet. Both lists come from AddList, which binds the scroller and the three templates
 * that DirectoryList makes its pools from; they differ in the row builder passed in.
 */
#include "screens/directory/category_list.h"
#include "screens/directory/directory_art_screens.h"
#include "screens/directory/poi_list.h"
#include "screens/directory/poi_page.h"

namespace guide {
namespace {

// The rows of a category share one picture, which is shown small, as its badge.
constexpr ListRowOptions kSubCategoryRow{.thumbnail = 36};
constexpr float kPictureHeight = 220;

// The options are a template argument, so that each variant is a plain function that AddList can
// take as a pointer.
template <class Row, ListRowOptions kOptions = ListRowOptions{}>
void BuildRow(View view) {
  auto& row = view.Add<Row>();
  row.Dress(kOptions);
  view.OnClick(&row, &Row::OnClick);
}

void AddList(View parent, DirectoryList& screen, void (*build_row)(View)) {
  const View list = ScrollColumn(parent);
  list.Parent().Bind(screen.CategoryScroller);
  list.Template("Header", BuildListHeading).Bind(screen.TourSeparatorTemplate);
  list.Template("Divider", BuildListDivider).Bind(screen.TourNullSeparatorTemplate);
  list.Template("Row", build_row).Bind(screen.TourItemTemplate);
}

void BuildCategoryList(Screen6D& screen) {
  const View page = AsPage(screen);
  // The grouping's name is a subtitle under the title, where nothing mistakes it for a link.
  SubtitledTitleBar(page, "Directory").Bind(screen.CategoryDefaultText);
  const View body = page.Box("Body").Grow();
  AddList(body, screen, BuildRow<UIDirectorySubCategoryListItem, kSubCategoryRow>);
  EmptyNotice(body, "list_alt", "Nothing is listed here", "The map shows what there is to see.")
      .root.Hidden()
      .Bind(screen.empty_notice);
}

void BuildPoiList(Screen6D2& screen) {
  const View page = AsPage(screen);
  const View bar = NavBar(page, "");
  // The title is built empty and bound, so that the screen can put in the name of what it lists.
  bar.Child("Title").Bind(screen.CategoryDefaultText);
  BackCaret(bar, "exitAction").OnClick(&screen, &Screen6D2::exitAction);
  AddList(page, screen, BuildRow<UIDirectoryPOIListItem>);
}

}  // namespace

void BuildDirectoryPanel(UIScreenManager& panel) {
  BuildCategoryList(panel.AddScreen<Screen6D>(0, "Screen6D"));
  BuildPoiList(panel.AddScreen<Screen6D2>(1, "Screen6D2"));
  auto& page = panel.AddScreen<Screen11D>(2, "Screen11D");
  // As large in proportion on every device.
  const float height = kPictureHeight * CanvasWidth() / kPhoneCanvasWidth;
  const View unshown =
      LayOutGalleryPage(page, {.bar_title = "Directory",
                               .add_caption = "Add to My List",
                               .listed_caption = "In My List",
                               .picture_size = {CanvasWidth() - 2 * kMargin, height},
                               .whole_picture = true});
  // These labels go into the view that the layout returns for what is not displayed; they give the
  // page's handles a target.
  unshown.Label("").Bind(page.NumberOfStopsLabel);
  unshown.Label("").Bind(page.TourDurationLabel);
  unshown.Label("").Bind(page.TicketRequiredLabel);
  // Comes after the three screens above, which take indices 0 to 2, since the pair starts at 3.
  const auto [close_up, sheet] = BuildDirectoryArtScreens(panel);
  page.ArtDetailScreen = close_up;
  page.ArtInfoScreen = sheet;
}

}  // namespace guide
