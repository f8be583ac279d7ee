#pragma once

#include <span>
#include <vector>

#include "model/guide_records.h"

namespace guide {

// The great-circle distance between two places given in degrees.
double DistanceInMetres(double lat1, double lon1, double lat2, double lon2);

// The even-odd test. A polygon without points holds nothing.
bool IsPointInPolygon4(std::span<const Vec2> polygon, Vec2 point);

// An outline as a polygon with x the latitude and y the longitude.
std::vector<Vec2> LatLonPolygon(std::span<const QvxLatLng> outline);

}  // namespace guide
