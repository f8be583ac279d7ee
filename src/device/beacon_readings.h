#pragma once

#include <map>

#include "model/guide_records.h"

namespace guide {

// Smoothed distances to the beacons in range, and the POIs that they put closest.
class BeaconReadings {
 public:
  // What is known of one beacon.
  struct Reading {
    int64_t time = 0;    // of the latest reading, in seconds since 1970
    float distance = 0;  // metres
    int count = 0;       // of the readings merged
  };
  using PoiLookup = std::function<std::vector<PoiPtr>(int major, int minor)>;

  // Takes "major,minor,distance"; anything else is ignored.
  void Merge(std::string_view beacon, int64_t now);
  // Those of the closest major if it has any in reach, the nearest last. Updates `curMajor`.
  std::vector<PoiPtr> ClosestPois(const PoiLookup& pois_of);

  // By major and minor.
  std::map<std::pair<int, int>, Reading> majorMinorsReadings;
  int curMajor = 0;
};

}  // namespace guide
