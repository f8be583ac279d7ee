/*
 * Converts between plan positions in scene units and latitude and longitude, treating the ground
 * around one fixed centre as flat.
 */
#pragma once

#include "common/geometry.h"

namespace sample {

struct LatLon {
  double lat;
  double lon;
};

constexpr float kUnitsPerMetre = 4;
constexpr LatLon kVenueCentre{42.45, -73.25};
constexpr double kUnitsPerDegreeNorth = 111195.0 * kUnitsPerMetre;
// Shorter than a degree north by the cosine of the latitude: 111195 * cos(42.45°) is about 82048.
constexpr double kUnitsPerDegreeEast = 82048.0 * kUnitsPerMetre;

// In the scene, north is -z and east is -x.
inline LatLon ToLatLon(Vec2 plan) {
  return {kVenueCentre.lat - plan.y / kUnitsPerDegreeNorth,
          kVenueCentre.lon - plan.x / kUnitsPerDegreeEast};
}

inline Vec2 ToPlan(LatLon place) {
  return Vec2((kVenueCentre.lon - place.lon) * kUnitsPerDegreeEast,
              (kVenueCentre.lat - place.lat) * kUnitsPerDegreeNorth);
}

}  // namespace sample
