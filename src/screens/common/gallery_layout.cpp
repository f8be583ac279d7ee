/*
 * Builds a gallery page from the top down: bar, title, strip of pictures, two buttons and
 * description, binding the parts to the screen's fields on the way. The tile is a template, from
 * which GalleryPage later makes one copy for each POI. The look's captions switch decides the
 * tile's alignment, the strip's height and the caption_room that FitTiles adds to the pictures'
 * height.
 */
#include "screens/common/gallery_page.h"

namespace guide {
namespace {

constexpr float kNarrowestCaption = GalleryPage::kNarrowestCaption;
// The first line stands beside the heart; a second one still fits below it.
constexpr float kCaptionTop = (kTouchSize - kSmall.line_height) / 2;
// If the touch size were 44 and the line height 18, the caption would start at 13 and the room
// would be 13 + 36 + 3 = 52.
constexpr float kCaptionRoom = kCaptionTop + 2 * kSmall.line_height + 3;

// The tile's bottom padding equals the height of the strip placed there, which keeps the picture
// clear of the caption. The caption, button and heart are bound nowhere else, so their handles
// stay empty in a tile without captions, and GalleryPage tests for that.
void AddCaption(View view, GalleryTile& tile) {
  view.Pad({0, 0, 0, kCaptionRoom}).MinWidth(kNarrowestCaption).Across(Align::kStart);
  const View strip = view.Row().Floating().Bottom(kCaptionRoom).Across(Align::kStart);
  const View caption = strip.Column(0, {0, kCaptionTop, 0, 0}).Grow();
  caption.Label("", kSmall.Colored(kInk)).Lines(2).Bind(tile.caption);
  const View button = IconButton(strip, "ImageMyListButtonClicked", "favorite_border");
  button.Bind(tile.my_list_button).Child("Icon").Size(20, 20).Themed().Bind(tile.heart);
}

void BuildTile(View view, const GalleryLook& look) {
  auto& tile = view.Add<GalleryTile>();
  const Vec2 size = look.picture_size;
  view.Named("ImageButtonClicked")
      .AsColumn()
      .Along(look.captions ? Align::kStart : Align::kCenter)
      .AsButton();
  // The same sum as the strip's height in LayOutGalleryPage; the two must agree until FitTiles
  // resizes both.
  view.Height(size.y + (look.captions ? kCaptionRoom : 0));
  const View picture = PoiPicture(view, size);
  picture.Get<UITourPOIPicture>().whole_picture = look.whole_picture;
  // The icon starts hidden; GalleryTile::Update shows it while there is neither a loader nor a
  // texture.
  picture.Bind(tile.picture).Icon("image", 40, kFaint).Hidden().Bind(tile.no_picture);
  if (look.captions) AddCaption(view, tile);
}

void AddActions(View parent, GalleryPage& screen, const GalleryLook& look) {
  const View actions = parent.Row(8);
  const View locate = SecondaryButton(actions, "showOnMapAction", "", "place");
  locate.Pad({8, 0}).Grow().OnClick(&screen, &GalleryPage::showOnMapAction);
  locate.Child("Icon").Bind(screen.FindOnMapIcon);
  // Two fields share this label: Show sets its words through one, SetThemeColor its colour through
  // the other.
  locate.Child("Text").Bind(screen.FloorLabel_t).Bind(screen.FindOnMapText);
  const View add = SecondaryButton(actions, "AddAllToMyList", look.add_caption, "favorite_border");
  add.Pad({8, 0}).Grow().OnClick(&screen, &GalleryPage::AddAllToMyList);
  add.Child("Icon").Bind(screen.AddAllImage);
  add.Child("Text").Bind(screen.add_all_label);
  // Both wordings are kept on the screen, because ShowHearts swaps them as My List changes.
  screen.add_caption = look.add_caption;
  screen.listed_caption = look.listed_caption;
}

}  // namespace

View LayOutGalleryPage(GalleryPage& screen, const GalleryLook& look) {
  const View page = AsPage(screen);
  BackCaret(NavBar(page, look.bar_title), "exitAction").OnClick(&screen, &GalleryPage::exitAction);
  const View content = ScrollColumn(page, 12, {0, kMargin});
  content.Parent().Bind(screen.ListScroller);
  content.Column(0, {kMargin, 0}).Label("", kTitle).Bind(screen.ExhibitionTitle_t);

  const float height = look.picture_size.y + (look.captions ? kCaptionRoom : 0);
  // The gap is the margin, so that a picture at rest leaves no sliver of the one before.
  const View gallery = ScrollRow(content.Box("Gallery").Height(height), kMargin, {kMargin, 0});
  gallery.Parent().Bind(screen.GalleryScroller);
  // Needs the binding just above, which fills the handle.
  screen.GalleryScroller->snaps = true;
  screen.caption_room = look.captions ? kCaptionRoom : 0;
  // The look is captured by value, so the builder does not depend on the caller's object.
  const View tile = gallery.Template("Tile", [look](View view) { BuildTile(view, look); });
  screen.PictureTemplate = tile.Get<GalleryTile>().picture;

  const View texts = content.Column(kMargin, {kMargin, look.captions ? 0 : 4.0f});
  AddActions(texts, screen, look);
  texts.Label("").Bind(screen.ExhibitionDescription_t);

  // SetThemeColor colours these two icons without testing their handles, so they must exist even
  // on a page that never shows them.
  const View unshown = content.Column().Named("Unshown").Hidden();
  unshown.Icon("layers").Bind(screen.FloorsImage);
  unshown.Icon("headset").Bind(screen.PreviewAudioImage);
  return unshown;
}

}  // namespace guide
