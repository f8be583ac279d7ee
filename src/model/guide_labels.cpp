/*
 * Puts an indexed guide on the map: it logs the records whose floor the model lacks, walks the
 * zone tree to make the zone and POI labels, hands the POI labels to the registry, and adds the
 * amenities last. The guide must have gone through GuideIndex first, because the walk relies on
 * its duplicate marks and on the dont_render flags that folding sets.
 */
#include "model/guide_labels.h"

#include <set>

#include "engine/render/camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/poi_label.h"
#include "map/poi_manager.h"
#include "ui/toast.h"

namespace guide {
namespace {

// Walks the zone tree, and collects the POI labels that it makes.
struct LabelWalk {
  void Visit(const ZonePtr& zone) {
    if (zone->HoldsOnlyTheIntroduction()) return;
    // A zone without a point gets no label, and neither do its own works, but its child zones are
    // still visited. The same goes for a zone whose id is taken.
    if (zone->point && !index.IsDuplicate(zone)) AddZone(*zone);
    for (const ZonePtr& child : zone->zones) {
      // A room folded into a special exhibit is hidden this way. Its works are also in the
      // exhibit's list, so visiting the room would label them twice.
      if (!child->dont_render) Visit(child);
    }
  }

  void AddZone(const QvxZone& zone) {
    ZoneLabel* zone_label = map.addZone(zone.FirstTitle(), zone.point->latitude,
                                        zone.point->longitude, zone.id, "zone", zone.FloorNumber());
    for (const PoiPtr& poi : zone.pointsOfInterest) {
      if (poi->point && !poi->IsIntroduction()) AddPoi(poi, zone_label);
    }
  }

  void AddPoi(const PoiPtr& poi, ZoneLabel* zone_label) {
    POILabel* label = map.addPointOfInterest(poi->FirstTitle(), poi->id, poi->point->latitude,
                                             poi->point->longitude, zone_label, "POI",
                                             poi->FirstText(), false, poi->FloorNumber());
    // Without a label there is nothing to colour, link or register.
    if (!label) return;
    label->HighlightColor = theme;
    label->PointOfInterest = poi;
    poi_labels.emplace_back(label);
  }

  ExploreLogic& map;
  const GuideIndex& index;
  Color theme;
  std::vector<Handle<POILabel>> poi_labels;
};

// A zone or work on a floor that the model lacks is listed but never drawn, so the technician is
// told of each one.
struct FloorCheck {
  void Visit(const QvxZone& zone) {
    Check("zone", zone.id, zone.FirstTitle(), zone.FloorNumber());
    for (const PoiPtr& poi : zone.pointsOfInterest) {
      Check("work", poi->id, poi->FirstTitle(), poi->FloorNumber());
    }
    for (const ZonePtr& child : zone.zones) Visit(*child);
  }

  void Check(std::string_view kind, int id, const std::string& title, int floor) {
    // Only records whose floor is missing reach the set below. Its key includes the kind, so a
    // zone 7 and a work 7 are each reported.
    if (floor == kNoFloor || floors.GetFloorGroup(floor)) return;
    // A work folded into a special exhibition is listed twice.
    if (!checked.emplace(kind, id).second) return;
    LogWarning(
        "The {} {} \"{}\" is on floor {}, which the venue's model lacks: it is not shown on "
        "the map",
        kind, id, title, floor);
  }

  const FloorManager& floors;
  std::set<std::pair<std::string_view, int>> checked;
};

void ShowToastAt(const Node& marker, const std::string& text) {
  if (auto* toasts = FindComponent<ScreenSpaceToolTip>()) {
    toasts->ShowToastAtPosition(text, Camera::Main()->WorldToScreenPoint(marker.position()));
  }
}

// The amenity must have a point. The handle starts out empty, the tap action keeps a shared
// pointer to it, and the assignment fills it once the map has returned the marker.
void AddAmenity(ExploreLogic& map, const QvxAdminPoi& amenity) {
  // The names bind in the order of QvxLatLng's members, longitude first.
  const auto [longitude, latitude] = *amenity.point;
  // The marker's own tap action needs the marker.
  const auto marker = std::make_shared<Handle<Node>>();
  *marker =
      map.addAdminPOIs(fmt::format("{}{}", latitude, longitude), amenity.poi_type, latitude,
                       longitude, amenity.FloorNumber(),
                       [marker, title = amenity.FirstTitle()] { ShowToastAt(**marker, title); });
}

}  // namespace

void AddMapLabels(const MobileInterface& guide, const GuideIndex& index, Color theme) {
  auto* map = FindComponent<ExploreLogic>();
  if (!map) return;
  if (const FloorManager* floors = FloorManager::Instance) FloorCheck{*floors}.Visit(*guide.zone);
  LabelWalk walk{*map, index, theme};
  walk.Visit(guide.zone);
  // This has to follow the walk, which fills the list. Amenities are not part of it.
  if (auto* registry = FindComponent<POI_Manager>()) registry->setupPOIManager(walk.poi_labels);
  for (const AmenityPtr& amenity : guide.administrative_pois) {
    if (amenity->point) AddAmenity(*map, *amenity);
  }
}

void ClearMapLabels() {
  for (ExploreLogic* map : FindComponents<ExploreLogic>()) map->clearAllPOIS();
  // The mapping belongs to the class and not to one map, so it is emptied once, after the loop.
  POILabel::ZoneToPoisMapping.clear();
}

}  // namespace guide
