#include "model/geo.h"

namespace guide {
namespace {

// Nautical miles to the degree, statute miles to the nautical mile, metres to the statute mile.
constexpr double kMetresPerDegree = 60 * 1.1515 * 1609.34;

}  // namespace

double DistanceInMetres(double lat1, double lon1, double lat2, double lon2) {
  using glm::radians;
  const double cosine =
      std::sin(radians(lat1)) * std::sin(radians(lat2)) +
      std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::cos(radians(lon1 - lon2));
  // For two equal places, rounding can take the cosine just past 1.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0, 1.0))) * kMetresPerDegree;
}

bool IsPointInPolygon4(std::span<const Vec2> polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
    const Vec2 a = polygon[i], b = polygon[previous];
    if ((a.y < point.y) == (b.y < point.y)) continue;
    if (point.x > a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

std::vector<Vec2> LatLonPolygon(std::span<const QvxLatLng> outline) {
  std::vector<Vec2> polygon;
  for (const QvxLatLng& point : outline) polygon.emplace_back(point.latitude, point.longitude);
  return polygon;
}

}  // namespace guide
