#pragma once

#include "model/mobile_map_interface.h"
#include "screens/detail/open_poi.h"
#include "support/app_test.h"

namespace support {

// The app at its map, from which a test opens the sample's artworks or ones of its own.
class DetailTest : public AppTest {
 protected:
  // Two pictures and three tracks; one of each; no audio; no picture; a track of over 25 s.
  static constexpr int kValley = 111, kPortrait = 112, kCairn = 123, kLedger = 133, kWelcome = 100;

  static guide::PoiPtr Poi(int id) {
    const guide::GuideIndex& index = *guide::MobileMapInterface::Instance;
    return id == kWelcome ? index.GetIntroContent() : index.GetPointOfInterestById(id);
  }
  // A copy under an id of its own, to be edited.
  static guide::PoiPtr VariantOf(int id) {
    auto copy = std::make_shared<guide::QvxPointOfInterest>(*Poi(id));
    copy->id += 9000;
    return copy;
  }
  // Waits until it has loaded.
  void Open(guide::PoiPtr poi) {
    guide::OpenPoiDetail(std::move(poi));
    Play("wait 2");
  }
  void Open(int id) { Open(Poi(id)); }
  void ReachTheMapWithHeadphones() {
    ReachTheMap();
    device().headphones = true;
  }
};

}  // namespace support
