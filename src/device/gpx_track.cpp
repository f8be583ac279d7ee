/*
 * Turns GPX text into waypoints, reading the floor of each point from its description text. A
 * coordinate or floor that cannot be read costs only its own point, while text that does not parse
 * as XML gives an empty track.
 */
#include "device/gpx_track.h"

#include "core/guide.h"
#include "engine/storage/xml.h"
#include "engine/text/strings.h"

namespace guide {
namespace {

// None when the floor is given but is no whole number.
std::optional<int> FloorOf(const XmlElement& point) {
  const std::vector<XmlElement> descriptions = point.Descendants("desc");
  std::optional<int> floor = kNoFloor;
  if (descriptions.empty()) return floor;
  for (const std::string& pair : Split(descriptions.front().Text(), ';')) {
    const std::vector<std::string> sides = Split(pair, '=');
    // The key must match exactly, and a later "floor" pair replaces an earlier one. "floor=2"
    // gives 2, whereas "floor=x" gives none and so drops the point.
    if (sides.size() > 1 && sides[0] == "floor") floor = ParseNumber<int>(sides[1]);
  }
  return floor;
}

}  // namespace

std::vector<GPSWaypoint> ParseGpxTrack(std::string_view gpx) {
  std::vector<GPSWaypoint> track;
  const auto document = XmlElement::Parse(gpx);
  if (!document) return track;
  for (const XmlElement& point : document->Descendants("trkpt")) {
    const auto latitude = ParseNumber<float>(point.Attribute("lat"));
    const auto longitude = ParseNumber<float>(point.Attribute("lon"));
    const auto floor = FloorOf(point);
    if (latitude && longitude && floor) {
      track.emplace_back(*latitude, *longitude, *floor);
    } else {
      LogWarning("Skipping an unreadable point of the test track");
    }
  }
  return track;
}

}  // namespace guide
