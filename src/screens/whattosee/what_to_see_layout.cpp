/*
 * Builds the node tree of the What To See panel: the zone list at index 0, the zone's page at 1
 * and the close-up pair from 2 on. The builders bind the nodes they make to handles on the screen,
 * whose own code later fills, colours, shows or hides them. Rows, headers and dividers are made
 * only as templates here, and the screen creates its pools from those.
 */
#include "screens/whattosee/what_to_see_art_screens.h"
#include "screens/whattosee/zone_list.h"
#include "screens/whattosee/zone_page.h"

namespace guide {
namespace {

constexpr float kSwitchBarHeight = 52;
constexpr float kPictureHeight = 168;
constexpr float kNextPictureShown = 56;
constexpr TextStyle kSwitchText{FontFace::kSemiBold, 14, 18, 0, kInk};

void BuildZoneRow(View view) {
  auto& row = view.Add<UITourListItem>();
  row.Dress();
  view.OnClick(&row, &UITourListItem::OnClick);
}

void BuildFloorHeader(View header) { AsSectionHeader(header).Child("Text").Named("Text (TMP)"); }

View AddSwitchHalf(View bar, std::string name, std::string caption, Handle<Image>& outline,
                   Handle<Image>& fill, Handle<Text>& text) {
  // The half is the touch target, and its drawn shapes are inset by 5 above and below. The outline
  // stays on, while ShowList enables the fill for the chosen half only.
  const View half = bar.Box(std::move(name)).Height(kTouchSize).Grow();
  half.Box("Outline").Fill({0, 5}).Background(kInk).Corners(Image::kRound).Outline().Bind(outline);
  half.Box("Fill").Fill({0, 5}).Background(kInk).Corners(Image::kRound).Bind(fill);
  half.Label(std::move(caption), kSwitchText).Fill().Centered().Bind(text);
  return half;
}

void AddSwitch(View body, Screen6& screen) {
  const View bar = body.Row(8, {kMargin, 0}).Top(kSwitchBarHeight).Bind(screen.TopBar);
  AddSwitchHalf(bar, "CategoryButtonClicked", "Category", screen.CategroyOutline, screen.CategroyBG,
                screen.CategroyText)
      .OnClick(&screen, &Screen6::CategoryButtonClicked);
  AddSwitchHalf(bar, "FloorButtonClicked", "Floor", screen.FloorOutline, screen.FloorBG,
                screen.FloorText)
      .OnClick(&screen, &Screen6::FloorButtonClicked);
  Divider(bar).Floating().Bottom(kHairline);
}

void AddCategoryList(View frame, Screen6& screen) {
  // The frame itself is bound because PopulateInterface stretches it over the switch bar's room
  // when grouping by floor is off.
  const View list = ScrollColumn(frame.Bind(screen.CategoryScrollerContainer));
  // ScrollColumn returns the content, so its parent is the scroller that ShowList switches on and
  // off.
  list.Parent().Bind(screen.CategoryScroller);
  const View heading = list.Box("Heading");
  BuildListHeading(heading);
  heading.Child("Text").Bind(screen.CategoryDefaultText);
  list.Template("ZoneRow", BuildZoneRow).Bind(screen.TourItemTemplate);
}

void AddFloorList(View frame, Screen6& screen) {
  const View list = ScrollColumn(frame);
  list.Parent().Bind(screen.FloorScroller);
  // Stays hidden until updatedUserPosition finds the visitor on site. That method reaches this row
  // as the label's parent, so the label must remain its direct child.
  const View line = list.Row(8, {kMargin, 12}).Named("CurrentFloor").Hidden();
  line.Icon("my_location", 18).Themed();
  line.Label("").Bind(screen.CurrentFloorText);
  list.Template("Header", BuildFloorHeader).Bind(screen.FloorSeparatorTemplate);
  list.Template("Divider", BuildListDivider).Bind(screen.FloorNullSeparatorTemplate);
  list.Template("ZoneRow", BuildZoneRow).Bind(screen.FloorTourItemTemplate);
}

void BuildList(Screen6& screen) {
  const View page = AsPage(screen);
  TitleBar(page, "What To See");
  const View body = page.Box("Body").Grow();
  AddSwitch(body, screen);
  AddCategoryList(body.Box("Categories").Fill({0, kSwitchBarHeight, 0, 0}), screen);
  AddFloorList(body.Box("Floors").Fill({0, kSwitchBarHeight, 0, 0}), screen);
}

}  // namespace

void BuildWhatToSeePanel(UIScreenManager& panel) {
  BuildList(panel.AddScreen<Screen6>(0, "Screen6"));
  auto& page = panel.AddScreen<Screen11>(1, "Screen11");
  // As wide as leaves the next picture in sight, so that pictures of every shape share one height.
  const float widest = CanvasWidth() - 2 * kMargin - kNextPictureShown;
  LayOutGalleryPage(page,
                    {"What To See", "Add All", "All In My List", {widest, kPictureHeight}, true});
  // Added last, because the pair goes over the screens already in the panel.
  const auto [close_up, sheet] = BuildWhatToSeeArtScreens(panel);
  page.ArtDetailScreen = close_up;
  page.ArtInfoScreen = sheet;
}

}  // namespace guide
