#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "model/guide_records.h"

namespace guide {

// One numbered place in the nearby strip.
class ArtworkNearbyImage : public Component {
 public:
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

  void imageTapped();
  void ShowBadge() { Badge->node().parent()->SetActive(true); }
  void HideBadge() { Badge->node().parent()->SetActive(false); }

  bool IsShown() const { return Container->active_self(); }
  bool Holds(const QvxPointOfInterest& poi) const { return nearbyPoi && item_id == poi.id; }
  // Takes the place of what it held, without a picture or a marker so far.
  void Fill(const PoiPtr& poi, bool is_introduction);
  void ShowThumbnail(TexturePtr texture);
  // Shows the title beside the picture, or leaves the room to the other slots.
  void SetRoomy(bool roomy);
  void AddMarker(Color color);
  void RemoveMarker();
  void Vacate();
};

}  // namespace guide
