#pragma once

#include "model/guide_records.h"

namespace guide {

// An item on My List. It is kept by id, so it outlasts the guide that it came from.
struct MyListEntry {
  enum class ListEntryType { Zone = 0, POI = 1 };

  MyListEntry() = default;
  MyListEntry(ListEntryType type, int id) : ID(id), EntryType(type) {}
  bool operator==(const MyListEntry&) const = default;

  int ID = 0;
  ListEntryType EntryType = ListEntryType::Zone;
};

// The entries in the order added, each at most once.
struct MyListList {
  std::vector<MyListEntry> EntryList;
};

// What the visitor has picked during this run. It also marks the listed POIs' map labels.
class MyListManager : public Component {
 public:
  static inline Handle<MyListManager> Instance;

  // A null record is never listed.
  std::optional<MyListEntry> FindPOI(const PoiPtr& P) const;
  std::optional<MyListEntry> FindZone(const ZonePtr& Z) const;
  bool EntryListContainsPOI(const PoiPtr& P) const { return FindPOI(P).has_value(); }
  bool EntryListContainsZone(const ZonePtr& Z) const { return FindZone(Z).has_value(); }

  void AddToList(const PoiPtr& POI);
  void AddToList(const ZonePtr& Z);
  void Remove(const PoiPtr& P);
  void Remove(const ZonePtr& Z);
  void Remove(MyListEntry E);
  void Toggle(const PoiPtr& poi) { EntryListContainsPOI(poi) ? Remove(poi) : AddToList(poi); }

  // The list is never stored.
  void LoadList() {}
  void SaveList() {}
  void CreateTestData();

  MyListList EntryList;

 protected:
  void Awake() override { Instance = this; }

 private:
  std::optional<MyListEntry> Find(MyListEntry entry) const;
};

}  // namespace guide
