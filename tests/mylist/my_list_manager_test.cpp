/*
 * Checks that the visitor's list identifies an entry by its kind and id together, whichever record
 * object is passed in.
 */
#include "mylist/my_list_manager.h"

#include "support/scene_test.h"

namespace guide {
namespace {

using Type = MyListEntry::ListEntryType;
using testing::ElementsAre;
using MyListTest = support::SceneTest;

TEST_F(MyListTest, ListsEachItemOnceByKindAndId) {
  auto& list = CreateNode("My List").Add<MyListManager>();
  const auto poi = std::make_shared<QvxPointOfInterest>();
  const auto zone = std::make_shared<QvxZone>();
  poi->id = zone->id = 5;
  // A copy with the same id but another address, as a newly loaded guide would supply.
  const auto poi_of_next_guide = std::make_shared<QvxPointOfInterest>(*poi);

  // Removing from a list without the item must do nothing.
  list.Remove(poi);
  list.AddToList(poi);
  list.AddToList(zone);
  list.AddToList(poi_of_next_guide);
  const MyListEntry zone_entry(Type::Zone, 5);
  EXPECT_THAT(list.EntryList.EntryList, ElementsAre(MyListEntry(Type::POI, 5), zone_entry));
  list.Remove(poi_of_next_guide);
  EXPECT_THAT(list.EntryList.EntryList, ElementsAre(zone_entry));
}

}  // namespace
}  // namespace guide
