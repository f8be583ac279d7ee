#include "model/guide_index.h"

namespace guide {
namespace {

std::string BeaconKey(int major, int minor) { return fmt::format("{}-{}", major, minor); }

// A special exhibit shows the works of its rooms as its own.
void Fold(const PoiPtr& poi, const ZonePtr& room, QvxZone& exhibit) {
  exhibit.pointsOfInterest.push_back(poi);
  exhibit.ignore_ble = true;
  room->dont_render = true;
  poi->parent = room;
}

bool OffersNearby(const QvxZone& zone) {
  return !zone.zones.empty() || std::ranges::any_of(zone.pointsOfInterest, [](const PoiPtr& poi) {
    return poi->trigger_area.has_value();
  });
}

// The visitor's gallery is looked for from the venue down, entering a zone only within its
// outline, so whatever lies in a zone without one is never nearby. The venue itself is always
// entered.
void WarnOfZonesWithoutOutline(const QvxZone& zone) {
  for (const ZonePtr& child : zone.zones) {
    if (child->dont_render) continue;
    if (child->points.empty() && OffersNearby(*child)) {
      LogWarning(
          "Zone {} \"{}\" has no outline (\"points\"), so the visitor is never found inside it "
          "and nothing in it is ever nearby",
          child->id, child->FirstTitle());
    }
    WarnOfZonesWithoutOutline(*child);
  }
}

}  // namespace

void GuideIndex::Index(MobileInterface& guide) {
  ZoneMap = {};
  POIMap = {};
  // An earlier guide's works would otherwise answer a beacon, and stay in memory with it.
  majorMinorsPOIs.clear();
  duplicate_zones_.clear();
  if (!guide.zone) return;
  IndexZones(guide.zone);
  IndexPois(guide.zone, nullptr);
  WarnOfZonesWithoutOutline(*guide.zone);
}

void GuideIndex::IndexZones(const ZonePtr& zone) {
  if (!ZoneMap.Add(zone)) {
    LogWarning("Two zones have the id {}; the first is used", zone->id);
    duplicate_zones_.insert(zone);
  }
  for (const ZonePtr& child : zone->zones) {
    child->parent = zone;
    IndexZones(child);
  }
}

void GuideIndex::IndexPois(const ZonePtr& zone, QvxZone* parent) {
  std::ranges::stable_sort(zone->pointsOfInterest, {}, &QvxPointOfInterest::minor);
  for (const PoiPtr& poi : std::exchange(zone->pointsOfInterest, {})) {
    if (IndexPoi(poi, zone, parent)) zone->pointsOfInterest.push_back(poi);
  }
  for (const ZonePtr& child : zone->zones) IndexPois(child, zone.get());
}

// False for a POI whose id is taken.
bool GuideIndex::IndexPoi(const PoiPtr& poi, const ZonePtr& zone, QvxZone* parent) {
  if (poi->IsIntroduction()) {
    IntroductionPointOfInterest = poi;
    ZoneMap.Remove(zone);
    return true;
  }
  if (!POIMap.Add(poi)) {
    LogWarning("Two POIs have the id {}; the first is used", poi->id);
    return false;
  }
  if (parent && parent->special_exhibit_id > 0) Fold(poi, zone, *parent);
  majorMinorsPOIs[BeaconKey(zone->major, poi->minor)].push_back(poi);
  return true;
}

std::vector<PoiPtr> GuideIndex::findPOIBYMajorAndMinor(int major, int minor) const {
  const auto found = majorMinorsPOIs.find(BeaconKey(major, minor));
  return found == majorMinorsPOIs.end() ? std::vector<PoiPtr>() : found->second;
}

}  // namespace guide
