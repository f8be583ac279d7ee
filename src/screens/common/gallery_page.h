#pragma once

#include "screens/detail/info_sheet.h"
#include "screens/detail/poi_picture.h"
#include "ui/kit/kit.h"

namespace guide {

// A tile of a gallery. Only tiles with a caption have the last three.
class GalleryTile : public Component {
 public:
  Handle<UITourPOIPicture> picture;
  Handle<Node> no_picture;
  Handle<Text> caption;
  Handle<Button> my_list_button;
  Handle<Image> heart;

 protected:
  void Update() override { no_picture->SetActive(!picture->Loader && !picture->MyTexture); }
};

// The page behind a list's row: a title, a description and a gallery of POIs. The list is the
// panel's previous screen.
class GalleryPage : public UIScreen {
 public:
  // Its parent is the tile that is copied.
  Handle<UITourPOIPicture> PictureTemplate;
  Handle<ScrollView> ListScroller, GalleryScroller;
  std::vector<Handle<UITourPOIPicture>> Pictures;
  Handle<Text> FloorLabel_t, ExhibitionTitle_t, ExhibitionDescription_t, FindOnMapText;
  Handle<Image> AddAllImage, FloorsImage, PreviewAudioImage, FindOnMapIcon;
  // The add-all button's caption, and its words before and after.
  Handle<Text> add_all_label;
  std::string add_caption, listed_caption;
  // The strip's height over its pictures' height: the room of their captions.
  float caption_room = 0;
  // A captioned tile leaves its caption and heart at least this much room.
  static constexpr float kNarrowestCaption = 120;
  Handle<guide::ArtDetailScreen> ArtDetailScreen;
  Handle<InfoSheet> ArtInfoScreen;

  void ImageButtonClicked(int index);
  void ImageMyListButtonClicked(int index);
  void AddAllToMyList();
  void showOnMapAction();
  void exitAction();

  void SetThemeColor(Color C) override;
  void OnEnableEvent() override { ShowHearts(); }
  void OnUpdate() override { FitTiles(); }

 protected:
  void Show(const WithTexts& subject, const std::vector<PoiPtr>& pois);
  virtual void CenterMap() = 0;

 private:
  void AddTile(const PoiPtr& poi);
  void ShowHearts();
  // Each picture takes the most of its tile that its own shape and sharpness allow, whatever the
  // others' shapes; the strip is as high as the tallest, and the pictures share its top line.
  void FitTiles();
};

struct GalleryLook {
  std::string bar_title;
  // The add-all button's words, and once every work of the page is in My List.
  std::string add_caption;
  std::string listed_caption;
  // The most room that a picture takes; a picture of that shape or narrower takes its height.
  Vec2 picture_size;
  bool captions = false;
  // A page of one work shows its picture large, which a thumbnail is too small for.
  bool whole_picture = false;
};
// Returns a hidden column for the fields that the page does not show.
View LayOutGalleryPage(GalleryPage& screen, const GalleryLook& look);

}  // namespace guide
