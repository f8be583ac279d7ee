#include "screens/nearby/nearby_slot.h"

#include "engine/text/strings.h"
#include "map/map_controls.h"

namespace guide {
namespace {

constexpr float kMarkerSize = 26;
constexpr Seconds kThumbnailFade = 1;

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
  MyImage->texture = MyTexture = nullptr;
  RemoveMarker();
  map_ident = fmt::format("NEARBYPOI-{}", poi->id);
  is_introduction ? HideBadge() : ShowBadge();
  if (!IntroBG) return;
  IntroBG->node().SetActive(is_introduction);
  IntroLabel_t->node().SetActive(is_introduction);
}

void ArtworkNearbyImage::ShowThumbnail(TexturePtr texture) {
  MyAspectRatioFitter->Edit().aspect = texture->aspect();
  MyImage->texture = MyTexture = std::move(texture);
  MyImage->CrossFadeAlpha(0, 0);
  MyImage->CrossFadeAlpha(1, kThumbnailFade);
}

void ArtworkNearbyImage::SetRoomy(bool roomy) {
  title_label->node().SetActive(roomy);
  ElementSettings& element = Container->Require<LayoutElement>().Edit();
  element.grow = roomy ? 1 : 0;
  element.preferred.x = roomy ? 0 : -1;
}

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

void ArtworkNearbyImage::Vacate() {
  Container->SetActive(false);
  RemoveMarker();
}

}  // namespace guide
