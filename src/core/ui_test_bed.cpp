/*
 * Runs the same content check as the real app, then gathers the guide's POIs from the whole zone
 * tree, feeds the screens and opens the nearby strip on the map overlay panel.
 */
#include "core/ui_test_bed.h"

#include "engine/input/input.h"
#include "screens/detail/open_poi.h"
#include "screens/nearby/nearby_strip.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

constexpr Seconds kStripFade = 0.2f;

}  // namespace

void MobileUITestBed::OnGuideArrived(Color theme) {
  // One check may bring two guides, and without this the second would add its POIs to those of the
  // first.
  PointsOfInterest.clear();
  CollectPois(*mobileInterface->zone);
  FeedScreens(theme);
  UIArtworkNearbyScreen::Instance->OpenPOI(nullptr, Time::UnixSeconds());
  UIScreenManager::GetScreenManager("MapOverlayPanel")
      ->Open(UIArtworkNearbyScreen::kIndex, UIScreen::Fade, kStripFade);
}

void MobileUITestBed::CollectPois(const QvxZone& zone) {
  std::ranges::copy(zone.pointsOfInterest, std::back_inserter(PointsOfInterest));
  for (const ZonePtr& child : zone.zones) CollectPois(*child);
}

void MobileUITestBed::Update() {
  // An empty list, as before the first guide, leaves nothing to pick from.
  if (!Input::Get().KeyReleased("P") || PointsOfInterest.empty()) return;
  OpenPoiDetail(PointsOfInterest[RandomInt(std::ssize(PointsOfInterest))]);
}

}  // namespace guide
