#pragma once

#include <string>
#include <vector>

namespace guide {

// A position reading, in degrees.
struct GPSWaypoint {
  GPSWaypoint() = default;
  GPSWaypoint(float latitude, float longitude, int floor)
      : Latitude(latitude), Longitude(longitude), Floor(floor) {}

  float Latitude = 0;
  float Longitude = 0;
  int Floor = 0;
  // ISO 8601 in UTC; empty until location services stamps it.
  std::string timestamp;
};

// A bare position.
struct LatLong {
  float lat = 0;
  float lon = 0;
};

// A bare outline.
struct Zone {
  std::vector<LatLong> points;
};

}  // namespace guide
