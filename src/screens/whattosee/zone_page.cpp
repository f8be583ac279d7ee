/*
 * Shows one zone's gallery and resets its scroll positions on each opening. SetZone has to come
 * before CenterMap, which reads the zone's id without a check.
 */
#include "screens/whattosee/zone_page.h"

#include "map/explore_logic.h"
#include "screens/common/slides.h"

namespace guide {

void Screen11::OnAwake() {
  Instance = this;
  ParkOnTheRight(*this);
}

void Screen11::OnBeginOpening() {
  ListScroller->SetVerticalPosition(1);
  After(0, [this] { GalleryScroller->SetHorizontalPosition(0); });
}

void Screen11::SetZone(ZonePtr zone) {
  Zone = std::move(zone);
  SetZoneImages();
}

void Screen11::CenterMap() { ExploreLogic::Instance->CenterOnZone(Zone->id); }

}  // namespace guide
