#pragma once

#include <map>
#include <set>

#include "model/guide_records.h"
#include "model/records_by_id.h"

namespace guide {

// A guide's zones and POIs by id and by beacon. Look-ups give null where nothing matches.
class GuideIndex {
 public:
  // Replaces the ids of an earlier guide, but keeps its beacons and, if this guide has none, its
  // introduction. It edits the guide, so give it each guide once: it sorts each zone's POIs by
  // minor, links parents, folds special exhibits and drops a POI whose id is taken.
  void Index(MobileInterface& guide);

  std::vector<ZonePtr> GetAllZones() const { return ZoneMap.all(); }
  std::vector<PoiPtr> GetAllPOIs() const { return POIMap.all(); }
  int GetPOICount() const { return POIMap.size(); }
  ZonePtr GetZoneById(int Id) const { return ZoneMap.Find(Id); }
  PoiPtr GetPointOfInterestById(int Id) const { return POIMap.Find(Id); }
  ZonePtr GetZoneByIndex(int TargetIndex) const { return ZoneMap.At(TargetIndex); }
  PoiPtr GetPointOfInterestByIndex(int TargetIndex) const { return POIMap.At(TargetIndex); }
  ZonePtr GetRandomZone() const { return ZoneMap.At(RandomInt(ZoneMap.size())); }
  PoiPtr GetRandomPointOfInterest() const { return POIMap.At(RandomInt(POIMap.size())); }
  std::vector<PoiPtr> findPOIBYMajorAndMinor(int major, int minor) const;
  PoiPtr GetIntroContent() const { return IntroductionPointOfInterest; }
  // Whether an earlier zone has its id.
  bool IsDuplicate(const ZonePtr& zone) const { return duplicate_zones_.contains(zone); }

  // Neither holds the introduction or its zone.
  RecordsById<QvxZone> ZoneMap;
  RecordsById<QvxPointOfInterest> POIMap;
  PoiPtr IntroductionPointOfInterest;
  // By the zone's major and the POI's minor, as in "12-3"; of the latest guide only.
  std::map<std::string, std::vector<PoiPtr>> majorMinorsPOIs;

 private:
  void IndexZones(const ZonePtr& zone);
  void IndexPois(const ZonePtr& zone, QvxZone* parent);
  bool IndexPoi(const PoiPtr& poi, const ZonePtr& zone, QvxZone* parent);

  std::set<ZonePtr> duplicate_zones_;
};

}  // namespace guide
