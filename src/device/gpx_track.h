#pragma once

#include <string_view>

#include "model/gps_waypoint.h"

namespace guide {

// The "trkpt" points of a GPX text, each on the floor that its "desc" gives, as in
// "floor=2;note=stairs". A point that does not parse is skipped, and a broken text has none.
std::vector<GPSWaypoint> ParseGpxTrack(std::string_view gpx);

}  // namespace guide
