/*
 * Declares the gallery page of a single POI, which takes its content from outside before it opens.
 */
#pragma once

#include "screens/common/gallery_page.h"

namespace guide {

// The Directory's page of one POI.
class Screen11D : public GalleryPage {
 public:
  static inline Handle<Screen11D> Instance;
  Handle<Text> NumberOfStopsLabel, TourDurationLabel, TicketRequiredLabel;
  // Set by SetPointOfInterest; CenterMap dereferences it without a check.
  PoiPtr POI;
  GuidePtr MInterface;

  void SetPointOfInterest(PoiPtr poi);

  void SetMobileInterface(GuidePtr MI) override { MInterface = std::move(MI); }
  void OnAwake() override;
  void OnBeginOpening() override;

 private:
  void CenterMap() override;
};

}  // namespace guide
