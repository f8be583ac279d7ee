/*
 * Adds, finds and removes list entries, matching them by type and id rather than by record. The
 * overloads for zones and POIs build such an entry and share one lookup, and AddToList and Remove
 * also switch a POI's label icon through MarkLabel.
 */
#include "mylist/my_list_manager.h"

#include "map/labels/poi_label.h"
#include "map/poi_manager.h"
#include "model/mobile_map_interface.h"

namespace guide {
namespace {

using EntryType = MyListEntry::ListEntryType;

// By id, since a screen may still hold the record of an earlier guide.
void MarkLabel(int poi_id, bool listed) {
  const POI_Manager* labels = POI_Manager::Instance;
  // Without a label manager or a guide the list still changes, just unmarked.
  if (!labels || !MobileMapInterface::Instance) return;
  const PoiPtr poi = MobileMapInterface::Instance->GetPointOfInterestById(poi_id);
  if (POILabel* label = labels->GetPOILabel(poi)) label->SetMyListIcon(listed);
}

}  // namespace

std::optional<MyListEntry> MyListManager::Find(MyListEntry entry) const {
  // The type counts as well as the id: zone 7 and POI 7 are different entries.
  if (std::ranges::count(EntryList.EntryList, entry) == 0) return std::nullopt;
  return entry;
}

std::optional<MyListEntry> MyListManager::FindPOI(const PoiPtr& P) const {
  return P ? Find({EntryType::POI, P->id}) : std::nullopt;
}

std::optional<MyListEntry> MyListManager::FindZone(const ZonePtr& Z) const {
  return Z ? Find({EntryType::Zone, Z->id}) : std::nullopt;
}

void MyListManager::AddToList(const PoiPtr& POI) {
  if (!POI || EntryListContainsPOI(POI)) return;
  EntryList.EntryList.emplace_back(EntryType::POI, POI->id);
  MarkLabel(POI->id, true);
}

void MyListManager::AddToList(const ZonePtr& Z) {
  if (Z && !EntryListContainsZone(Z)) EntryList.EntryList.emplace_back(EntryType::Zone, Z->id);
}

void MyListManager::Remove(const PoiPtr& P) {
  if (const auto entry = FindPOI(P)) Remove(*entry);
}

void MyListManager::Remove(const ZonePtr& Z) {
  if (const auto entry = FindZone(Z)) Remove(*entry);
}

// E is a copy, so a caller may pass an element of EntryList itself. An entry that is not listed
// erases nothing.
void MyListManager::Remove(MyListEntry E) {
  if (E.EntryType == EntryType::POI) MarkLabel(E.ID, false);
  std::erase(EntryList.EntryList, E);
}

void MyListManager::CreateTestData() {
  for (const int id : {503, 522, 525}) EntryList.EntryList.emplace_back(EntryType::POI, id);
}

}  // namespace guide
