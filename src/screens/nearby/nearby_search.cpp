/*
 * Finds the visitor's zone and then the artworks in it whose trigger areas hold the last known
 * position. The zone comes from a descent through the guide's zone tree, and just that one zone's
 * own artworks are tested, not those of its parent or children. Outlines and positions go through
 * the same map plotting before the polygon test, while circles are compared in metres.
 */
#include "screens/nearby/nearby_search.h"

#include "device/location_services_manager.h"
#include "map/explore_logic.h"
#include "model/geo.h"
#include "model/mobile_map_interface.h"

namespace guide {
namespace {

Vec2 OnMap(float latitude, float longitude) {
  const Vec3 plotted = ExploreLogic::Instance->plotGPSPoint(latitude, longitude, true);
  return {plotted.x, plotted.z};
}

bool IsInside(Vec2 position, const std::vector<QvxLatLng>& outline) {
  std::vector<Vec2> polygon;
  for (const QvxLatLng& point : outline) polygon.push_back(OnMap(point.latitude, point.longitude));
  return IsPointInPolygon4(polygon, OnMap(position.x, position.y));
}

}  // namespace

ZonePtr VisitorsZone() {
  LocationServicesManager& location = *LocationServicesManager::Instance;
  if (!MobileMapInterface::CMS || !location.isUserOnsite()) return nullptr;
  return getCurrentZone(location.lastPosition, MobileMapInterface::CMS->zone);
}

// Writes `dis` into the guide's own records, so an artwork out of range keeps the value of an
// earlier call. Five or fewer come in zone order, unsorted.
std::vector<PoiPtr> checkforNearyby() {
  const ZonePtr zone = VisitorsZone();
  if (!zone) return {};
  const Vec2 position = LocationServicesManager::Instance->lastPosition;

  std::vector<PoiPtr> nearby;
  for (const PoiPtr& poi : zone->pointsOfInterest) {
    if (poi->IsIntroduction() || !isUserInTriggerArea(position, *poi)) continue;
    poi->dis = distToPoiPoint(position, *poi);
    nearby.push_back(poi);
  }
  if (nearby.size() > kMostNearby) std::ranges::stable_sort(nearby, {}, &QvxPointOfInterest::dis);
  return nearby;
}

// Goes into the first child that holds the position and never backs out, so where siblings overlap
// the earlier one wins. The root comes back even for a position outside it.
ZonePtr getCurrentZone(Vec2 position, ZonePtr root) {
  for (const ZonePtr& child : root->zones) {
    if (isUserinZone(position, *child)) return getCurrentZone(position, child);
  }
  return root;
}

bool isUserinZone(Vec2 position, const QvxZone& zone) {
  if (zone.dont_render) return false;
  const ZonePtr parent = zone.parent.lock();
  // Floors are compared just for direct children of a building; deeper zones are reached through a
  // child that has already passed.
  if (parent && parent->zone_type == "building" &&
      zone.FloorNumber() != LocationServicesManager::Instance->getCurrentFloor()) {
    return false;
  }
  return IsInside(position, zone.points);
}

bool isUserInTriggerArea(Vec2 position, const QvxPointOfInterest& poi) {
  const auto& area = poi.trigger_area;
  if (!area) return false;
  if (area->area_type == QvxTriggerArea::kPolygon) return IsInside(position, area->shape);
  // A circle without a centre never triggers; the edge itself counts as inside.
  return area->area_type == QvxTriggerArea::kCircle && area->center &&
         distToPoiPoint(position, poi) <= area->radius;
}

double distToPoiPoint(Vec2 position, const QvxPointOfInterest& poi) {
  const bool centred = poi.trigger_area && poi.trigger_area->center;
  const QvxLatLng to = centred ? *poi.trigger_area->center : poi.point.value_or(QvxLatLng{});
  return DistanceInMetres(position.x, position.y, to.latitude, to.longitude);
}

}  // namespace guide
