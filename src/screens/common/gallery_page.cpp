/*
 * Fills a gallery page with a subject's texts and one tile for each POI, then keeps its hearts and
 * sizes current. Show replaces the tiles, and a tile's buttons find their picture by its index in
 * Pictures, so that order must not change while the tiles stand. Changes made here to My List end
 * in ShowHearts, which also runs when the page is enabled. FitTiles runs on updates, because
 * textures arrive after the tiles are built.
 */
#include "screens/common/gallery_page.h"

#include "core/messenger.h"
#include "core/text_cleaner.h"
#include "map/labels/zone_label.h"
#include "mylist/my_list_manager.h"
#include "screens/common/slides.h"
#include "screens/common/thumbnail_list.h"
#include "ui/tab_bar.h"

namespace guide {
namespace {

// Relies on the picture being a direct child of its tile's node, as BuildTile makes it.
GalleryTile& TileOf(const UITourPOIPicture& picture) {
  return picture.node().parent()->Require<GalleryTile>();
}

void ShowHeart(Image& heart, bool listed) {
  heart.SetIcon(listed ? "favorite" : "favorite_border");
}

}  // namespace

void GalleryPage::SetThemeColor(Color C) {
  for (const auto& icon : {AddAllImage, FloorsImage, PreviewAudioImage, FindOnMapIcon}) {
    icon->color = C;
  }
  FindOnMapText->color = C;
}

void GalleryPage::Show(const WithTexts& subject, const std::vector<PoiPtr>& pois) {
  FloorLabel_t->SetText("Locate On Map");
  ExhibitionTitle_t->SetText(subject.FirstTitle());
  ExhibitionDescription_t->SetText(ClenseText(subject.FirstText()));
  // The list is emptied before the tiles go, so it never holds pictures already destroyed, and the
  // new tiles count from 0 again.
  for (const auto& picture : std::exchange(Pictures, {}))
    DestroyImmediate(&TileOf(*picture).node());
  for (const PoiPtr& poi : pois) AddTile(poi);
  ShowHearts();
  GalleryScroller->SetHorizontalPosition(0);
}

void GalleryPage::AddTile(const PoiPtr& poi) {
  const Node& model = TileOf(*PictureTemplate).node();
  auto& tile = Clone(model, model.parent()).Require<GalleryTile>();
  // Read before the picture is appended, so it equals the picture's place: the third tile gets 2.
  const int index = std::ssize(Pictures);
  // Both detail screens receive the POI before ImageButtonClicked opens them.
  View(tile).OnClick(this, [this, poi, index] {
    ArtInfoScreen->SetCurrentPOI(poi);
    ArtDetailScreen->SetFirstImage(*poi);
    ImageButtonClicked(index);
  });
  Pictures.emplace_back(tile.picture)->SetToPOI(poi);
  // A tile without a caption has no My List button either.
  if (!tile.caption) return;
  tile.caption->SetText(poi->FirstTitle());
  tile.my_list_button->on_click.Add(this, [this, index] { ImageMyListButtonClicked(index); });
}

void GalleryPage::ShowHearts() {
  bool all_listed = true;
  for (const auto& picture : Pictures) {
    const bool listed = MyListManager::Instance->EntryListContainsPOI(picture->PointOfInterest);
    all_listed &= listed;
    if (Image* heart = TileOf(*picture).heart) ShowHeart(*heart, listed);
  }
  ShowHeart(*AddAllImage, all_listed);
  add_all_label->SetText(all_listed && !Pictures.empty() ? listed_caption : add_caption);
}

// Works in three passes: measure the loaded pictures, cap those without a texture, then size the
// strip and tiles. It runs again and again, so a size is set only where it differs, which spares
// needless layout.
void GalleryPage::FitTiles() {
  // A work without a picture has no shape of its own: it stands as high as the tallest picture.
  float tallest = 0;
  for (const auto& picture : Pictures) {
    if (picture->MyTexture) tallest = std::max(tallest, picture->Layout->settings().preferred.y);
  }
  Vec2 largest{0};
  for (const auto& picture : Pictures) {
    // With loaded pictures 200 and 300 high, one without a texture is capped at 300. The cap is
    // lifted once its texture arrives, and there is none while no picture has loaded.
    const float highest = picture->MyTexture || tallest == 0 ? kInfinity : tallest;
    if (picture->max_height != highest) {
      picture->max_height = highest;
      picture->Fit();
    }
    largest = glm::max(largest, picture->Layout->settings().preferred);
  }
  // Nothing has a height yet, so the strip keeps the one from the layout.
  if (largest.y == 0) return;
  // The strip and its tiles shrink to the pictures, leaving no band empty above them. A captioned
  // tile is as wide as its own picture, its caption and heart under it, so that each work is seen
  // whole with its own heart and the next one shows at the edge; uncaptioned tiles, one picture
  // to a view, share the widest width.
  const View strip = *GalleryScroller->node().parent();
  const float height = largest.y + caption_room;
  if (strip.rect().height() != height) strip.Height(height);
  for (const auto& picture : Pictures) {
    const View tile = *picture->node().parent();
    if (tile.rect().height() != height) tile.Height(height);
    // With captions, a picture 90 wide gets a tile of 120 and one 200 wide a tile of 200. Without
    // them a tile can only grow here: at a widest picture of 240, a tile of 180 becomes 240 and
    // one of 300 stays.
    const float width = caption_room > 0
                            ? std::max(picture->Layout->settings().preferred.x, kNarrowestCaption)
                            : std::max(tile.rect().width(), largest.x);
    if (tile.rect().width() != width) tile.Width(width);
  }
}

// The index serves the log alone; the tile's click handler has already chosen the POI.
void GalleryPage::ImageButtonClicked(int index) {
  Log("Image Button Clicked::{}", index);
  Manager->Open(ArtDetailScreen->ScreenIndex);
  Manager->Open(ArtInfoScreen->ScreenIndex);
  UIScreenManager::GetScreenManager("TabBarPanel")->ToBack();
}

void GalleryPage::ImageMyListButtonClicked(int index) {
  Pictures.at(index)->ToggleMyList();
  // One toggle can also change the add-all button, so the hearts are all worked out anew.
  ShowHearts();
}

void GalleryPage::AddAllToMyList() {
  for (const auto& picture : Pictures) MyListManager::Instance->AddToList(picture->PointOfInterest);
  Log("All Points of Interest Added to MyList!");
  ShowHearts();
}

void GalleryPage::showOnMapAction() {
  Messenger<bool>::Broadcast(MessengerMessageType::ShowOnMapTriggered, true);
  TabBar::Instance->MapTabClicked(true);
  ZoneLabel::DeactivateAllZones();
  CenterMap();
}

void GalleryPage::exitAction() {
  // A page at index 3 returns to the screen at index 2, whose node must carry a
  // ThumbnailListScreen.
  Manager->Screens.at(ScreenIndex - 1)->node().Require<ThumbnailListScreen>().ReturnFrom(*this);
}

}  // namespace guide
