#pragma once

#include "screens/common/gallery_page.h"

namespace guide {

// The page of a zone, with a tile for each of its POIs.
class Screen11 : public GalleryPage {
 public:
  static inline Handle<Screen11> Instance;
  ZonePtr Zone;

  void SetZone(ZonePtr zone);
  void SetZoneImages() { Show(*Zone, Zone->pointsOfInterest); }

  void OnAwake() override;
  void OnBeginOpening() override;

 private:
  void CenterMap() override;
};

}  // namespace guide
