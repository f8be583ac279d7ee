/*
 * Feeds beacon readings as text and checks the merged table and the POIs chosen from it. Readings
 * are merged by major and minor, and the choice then looks for the closest major, its POIs and
 * their trigger distances. Times are passed in, so no clock is involved.
 */
#include "device/beacon_readings.h"
#include "support/scene_test.h"

namespace guide {
namespace {

// Too large for a float to tell two seconds apart.
constexpr int64_t kNow = 1'798'297'200;

using BeaconTest = support::SceneTest;

TEST_F(BeaconTest, MergesReadings) {
  // A new distance is averaged with the one held: 8 and 4 give 6, then 6 and 2 give 4. The reading
  // at 358 comes 120 seconds after the last good one, at 238, and starts afresh; the unreadable
  // ones at 239 do not extend that time. A distance of 100 clears the beacon.
  const struct {
    const char* reading;
    int64_t time;
    float distance;  // of beacon 12, 3 afterwards
    int count;
  } steps[] = {
      {"12,3,8", 0, 8, 1},   {"12.0, 3, 4", 119, 6, 2}, {"12,3,2", 238, 4, 3},
      {"12,3", 239, 4, 3},   {"12,3,near", 239, 4, 3},  {"12,3,nan", 239, 4, 3},
      {"12,4,1", 239, 4, 3}, {"12,3,9", 358, 9, 1},     {"12,3,100", 359, 0, 0},
  };
  BeaconReadings beacons;
  for (const auto& step : steps) {
    beacons.Merge(step.reading, kNow + step.time);
    // A copy, because looking up a missing key with [] would add an entry to the real table.
    auto table = beacons.majorMinorsReadings;
    EXPECT_EQ((table[{12, 3}].distance), step.distance) << step.reading;
    EXPECT_EQ((table[{12, 3}].count), step.count) << step.reading;
  }
  // The count starts over at the 42nd reading instead of growing on.
  for (int i = 0; i < 42; ++i) beacons.Merge("1,1,5", kNow);
  EXPECT_EQ((beacons.majorMinorsReadings[{1, 1}].count), 1);
}

TEST_F(BeaconTest, PicksTheClosestPois) {
  const struct {
    const char* what;
    std::vector<const char*> readings;
    int times;
    int major;
    std::vector<int> pois;
  } cases[] = {
      {"too few readings", {"1,1,2"}, 5, 0, {}},
      {"only the closest major", {"1,1,2", "1,2,4", "2,1,5"}, 6, 1, {12, 11}},
      {"beyond the trigger distance", {"1,1,11"}, 6, 1, {}},
      {"any major when the closest has no POI", {"9,1,1", "2,1,5", "3,1,4"}, 6, 9, {21, 31}},
      {"the six nearest of eight",
       {"1,1,1", "1,2,2", "1,3,3", "1,4,4", "1,5,5", "1,6,6", "1,7,7", "2,1,8"},
       6,
       1,
       {16, 15, 14, 13, 12, 11}},
  };
  // Major 9 has no POI. Elsewhere the id joins the numbers, so major 2 and minor 1 give 21.
  const auto pois_of = [](int major, int minor) {
    const auto poi = std::make_shared<QvxPointOfInterest>();
    poi->id = major * 10 + minor;
    poi->trigger_distance = 10;
    return std::vector<PoiPtr>(major == 9 ? 0 : 1, poi);
  };
  for (const auto& c : cases) {
    BeaconReadings beacons;
    for (const char* reading : c.readings) {
      for (int i = 0; i < c.times; ++i) beacons.Merge(reading, kNow);
    }
    std::vector<int> ids;
    // The farthest comes first: 12 at distance 4 stands before 11 at distance 2.
    for (const PoiPtr& poi : beacons.ClosestPois(pois_of)) ids.push_back(poi->id);
    EXPECT_EQ(ids, c.pois) << c.what;
    EXPECT_EQ(beacons.curMajor, c.major) << c.what;
  }
}

}  // namespace
}  // namespace guide
