/*
 * Writes positions along the legs as one GPX segment: EncodeTestTrack spaces them out and
 * TrackPoint turns each into latitude, longitude and a floor note. Nothing is filled in between
 * one leg's end and the next leg's start.
 */
#include "model/test_track.h"

#include <fmt/format.h>

#include "common/geo.h"
#include "common/house_plan.h"

namespace sample {
namespace {

constexpr float kStride = 2 * kUnitsPerMetre;  // between two readings

std::string TrackPoint(Vec2 at, int floor) {
  const LatLon place = ToLatLon(at);
  return fmt::format("    <trkpt lat=\"{:.7f}\" lon=\"{:.7f}\"><desc>floor={}</desc></trkpt>\n",
                     place.lat, place.lon, floor);
}

}  // namespace

std::string EncodeTestTrack(const Json& legs) {
  std::string gpx =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"Quenby\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
      "  <trk><trkseg>\n";
  for (const Json& leg : legs) {
    Vec2 from = ParsePoint(leg.at("through").at(0));
    gpx += TrackPoint(from, leg.at("floor"));
    for (const Json& point : leg.at("through")) {
      const Vec2 to = ParsePoint(point);
      // The first point is `from` itself, so it gets 0 steps and isn't written twice; 2.5 strides
      // get 3 steps, the last on `to`.
      const int steps = std::ceil(glm::distance(from, to) / kStride);
      for (int step = 1; step <= steps; ++step) {
        gpx += TrackPoint(glm::mix(from, to, 1.0f * step / steps), leg.at("floor"));
      }
      from = to;
    }
  }
  return gpx + "  </trkseg></trk>\n</gpx>\n";
}

}  // namespace sample
