/*
 * Runs one place in the strip: its artwork, title, picture and map marker. Fill gives it a new
 * artwork with a grey ground for a picture, ShowThumbnail later puts the picture in, and Vacate
 * hides it. The strip decides where titles go and how high the band of pictures is, and the slot
 * fits its own layout to that.
 */
#include "screens/nearby/nearby_slot.h"

#include "engine/text/strings.h"
#include "map/map_controls.h"

namespace guide {
namespace {

constexpr float kMarkerSize = 26;
constexpr Seconds kThumbnailFade = 1;
constexpr float kTitleBesideGap = 8;
constexpr float kTitleUnderGap = 4;

}  // namespace

void ArtworkNearbyImage::imageTapped() {
  if (tappedAction) tappedAction(nearbyPoi);
}

void ArtworkNearbyImage::Fill(const PoiPtr& poi, bool is_introduction) {
  Log("Artwork Nearby::Loading::{}", poi->FirstImagePath());
  item_id = poi->id;
  SetEnabled(true);
  nearbyPoi = poi;
  title_label->SetText(poi->FirstTitle());
  // The old picture must go before the height is set, or the ground would be sized by the former
  // artwork's shape.
  MyImage->texture = MyTexture = nullptr;
  SetPictureHeight(picture_height_);
  // The marker is found by `map_ident`, so it has to be removed before the next line gives the
  // slot a new one, such as "NEARBYPOI-42" for id 42.
  RemoveMarker();
  map_ident = fmt::format("NEARBYPOI-{}", poi->id);
  is_introduction ? HideBadge() : ShowBadge();
  if (!IntroBG) return;
  IntroBG->node().SetActive(is_introduction);
  IntroLabel_t->node().SetActive(is_introduction);
}

// Needs a real texture, as its aspect is read at once. The layout is redone after the picture is
// in, since its size depends on the shape.
void ArtworkNearbyImage::ShowThumbnail(TexturePtr texture) {
  MyAspectRatioFitter->Edit().aspect = texture->aspect();
  MyImage->texture = MyTexture = std::move(texture);
  SetPictureHeight(picture_height_);
  MyImage->CrossFadeAlpha(0, 0);
  MyImage->CrossFadeAlpha(1, kThumbnailFade);
}

void ArtworkNearbyImage::SetTitleUnder(bool under) {
  StackSettings& stack = Container->Require<StackLayout>().Edit();
  stack.axis = under ? Axis::kVertical : Axis::kHorizontal;
  stack.spacing = under ? kTitleUnderGap : kTitleBesideGap;
  stack.across = under ? Align::kStretch : Align::kCenter;
  title_label->SetMaxLines(under ? kUnderLines : kBesideLines);
  // Beside the picture it takes the width; under it, it hangs from the picture.
  title_label->node().Require<LayoutElement>().Edit().grow = under ? 0 : 1;
  // Slots of one width share the strip.
  ElementSettings& share = Container->Require<LayoutElement>().Edit();
  share.grow = 1;
  share.preferred.x = 0;
  MyImage->rect().SetPivot({0, 1});
  title_under_ = under;
  SetPictureHeight(picture_height_);
}

Vec2 ArtworkNearbyImage::PictureSize(float room) const {
  const float aspect = MyImage->texture ? MyImage->texture->aspect() : 1;
  // With 108 of room, a picture three times as wide as high becomes 108 by 36, and one of aspect
  // 1.5 keeps the full height at 81 by 54. A room of zero or less sets no limit.
  const float height = room > 0 ? std::min(kPictureSide, room / aspect) : kPictureSide;
  return {height * aspect, height};
}

bool ArtworkNearbyImage::LeavesRoomBeside(float slot_width) const {
  // A square needs a slot of 54 + 8 + 40 = 102, the widest picture one of 108 + 8 + 40 = 156.
  return slot_width - kTitleBesideGap - PictureSize(kWidestBesidePicture).x >=
         kNarrowestTitleBeside;
}

void ArtworkNearbyImage::SetPictureHeight(float height) {
  picture_height_ = height;
  // Beside its title the ground is as wide as the picture; under one it spans the slot. The
  // picture fits inside the ground.
  const float width = title_under_ ? -1 : PictureSize(kWidestBesidePicture).x;
  const ElementSettings& now = mat->node().Require<LayoutElement>().settings();
  // The strip calls this on each sharing of room, mostly with the same sizes, so the layout is
  // edited just when one has changed.
  if (now.preferred != Vec2(width, height) || now.min.x != width) {
    ElementSettings& ground = mat->node().Require<LayoutElement>().Edit();
    ground.preferred = {width, height};
    ground.min.x = width;
  }
  ShowGround();
}

void ArtworkNearbyImage::ShowGround() {
  // Grey beside a picture looks unfinished.
  const bool bare = MyImage->texture != nullptr;
  mat->color.a = bare ? 0 : 1;
  placeholder->SetActive(!bare);
}

// An artwork without a point on the map gets no marker. The slot's number label must hold a whole
// number, which the marker repeats, and a tap on the marker acts like one on the picture.
void ArtworkNearbyImage::AddMarker(Color color) {
  if (!IMapControls::Instance || !nearbyPoi->point) return;
  IMapControls::Instance->renderNearbyPOI(nearbyPoi->point->latitude, nearbyPoi->point->longitude,
                                          nearbyPoi->FloorNumber(), color, kMarkerSize, map_ident,
                                          ParseNumber<int>(NumberID->text()).value(),
                                          WhileAlive(this, [this] { imageTapped(); }));
}

void ArtworkNearbyImage::RemoveMarker() {
  if (IMapControls::Instance) IMapControls::Instance->removeAdHocPoint(map_ident);
}

// Keeps the artwork, its id and its picture. If the same record comes near again, the slot can be
// shown without another load.
void ArtworkNearbyImage::Vacate() {
  Container->SetActive(false);
  RemoveMarker();
}

}  // namespace guide
