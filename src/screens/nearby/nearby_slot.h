#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "model/guide_records.h"

namespace guide {

// One numbered place in the nearby strip.
class ArtworkNearbyImage : public Component {
 public:
  static constexpr float kPictureSide = 54;
  // Beside its title a picture is at most this wide, and leaves the title at least this much.
  static constexpr float kWidestBesidePicture = 2 * kPictureSide;
  static constexpr float kNarrowestTitleBeside = 40;
  static constexpr int kBesideLines = 3;
  static constexpr int kUnderLines = 2;
  static constexpr float kTitleLineHeight = 17;

  int item_id = 0;
  Handle<Image> MyImage, Badge;
  Handle<Text> NumberID;
  Handle<Node> Container;
  Handle<AspectFitter> MyAspectRatioFitter;
  // The stamp of the poll that last showed it, in seconds since 1970.
  int64_t display_time = 0;
  std::string map_ident;
  std::function<void(PoiPtr)> tappedAction;
  PoiPtr nearbyPoi;
  // Only the first slot has these two.
  Handle<Text> IntroLabel_t;
  Handle<Image> IntroBG;
  TexturePtr MyTexture;
  Handle<Text> title_label;
  // The grey ground that stands for the picture until it comes.
  Handle<Image> mat;
  Handle<Node> placeholder;

  void imageTapped();
  void ShowBadge() { Badge->node().parent()->SetActive(true); }
  void HideBadge() { Badge->node().parent()->SetActive(false); }

  bool IsShown() const { return Container->active_self(); }
  bool Holds(const QvxPointOfInterest& poi) const { return nearbyPoi && item_id == poi.id; }
  // Takes the place of what it held, without a picture or a marker so far.
  void Fill(const PoiPtr& poi, bool is_introduction);
  void ShowThumbnail(TexturePtr texture);
  // Two slots have room for a title beside the picture; more put it under the picture, which then
  // stands at the left of its slot with no grey beside it.
  void SetTitleUnder(bool under);
  // The most that the picture takes of a slot `room` wide, keeping its shape; a square until it
  // comes.
  Vec2 PictureSize(float room) const;
  // In a slot of that width, its title keeps a word's room beside its picture.
  bool LeavesRoomBeside(float slot_width) const;
  // The picture stands at the slot's top left in a band `height` high, the strip's tallest, and
  // is as large as its own shape lets it be in the band; until it comes, a grey ground stands for
  // it.
  void SetPictureHeight(float height);
  void AddMarker(Color color);
  void RemoveMarker();
  void Vacate();

 private:
  void ShowGround();

  bool title_under_ = false;
  float picture_height_ = kPictureSide;
};

}  // namespace guide
