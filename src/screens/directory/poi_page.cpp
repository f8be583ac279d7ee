/*
 * Fills the gallery page for a single POI and scrolls it back to the start at each opening.
 */
#include "screens/directory/poi_page.h"

#include "map/explore_logic.h"
#include "screens/common/slides.h"

namespace guide {

void Screen11D::OnAwake() {
  Instance = this;
  ParkOnTheRight(*this);
}

void Screen11D::OnBeginOpening() {
  Log("Screen11D::OnBeginOpening");
  GalleryScroller->SetHorizontalPosition(0);
  ListScroller->SetVerticalPosition(1);
}

void Screen11D::SetPointOfInterest(PoiPtr poi) {
  POI = std::move(poi);
  NumberOfStopsLabel->SetText("1 Stops");
  TourDurationLabel->SetText("N/A");
  TicketRequiredLabel->SetText("N/A");
  Show(*POI, {POI});
}

// Reads the stored POI, so SetPointOfInterest must have been called with one before.
void Screen11D::CenterMap() { ExploreLogic::Instance->CenterOnPOI(std::to_string(POI->id)); }

}  // namespace guide
