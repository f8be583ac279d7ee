/*
 * Checks how GuideIndex turns a parsed guide into lookups by id, position and beacon numbers, and
 * what it logs about doubtful content. Each test hands zone JSON to IndexZones, which wraps it in
 * a root zone with id 1, parses it and indexes the result, so lists of all zones include that
 * root. A second call within a test stands for the arrival of a new guide.
 */
#include "model/guide_index.h"

#include "model/guide_parser.h"
#include "support/scene_test.h"

namespace guide {
namespace {

using testing::ElementsAre;

template <class Ptr>
std::vector<int> Ids(const std::vector<Ptr>& records) {
  std::vector<int> ids;
  for (const Ptr& record : records) ids.push_back(record->id);
  return ids;
}

class GuideIndexTest : public support::SceneTest {
 protected:
  // The text lands between array brackets, so several zones are separated by commas. It must
  // parse, because the result is dereferenced unchecked.
  void IndexZones(const std::string& zones) {
    guide = ParseGuide(R"({"zone": {"id": 1, "zones": [)" + zones + "]}}");
    index.Index(*guide);
  }

  GuidePtr guide;
  GuideIndex index;
};

TEST_F(GuideIndexTest, SortsByMinorAndSetsTheIntroductionApart) {
  IndexZones(R"({"id": 2, "major": 12, "pois": [{"id": 20, "minor": 2147483647},
                  {"id": 21, "minor": -2147483648}, {"id": 22, "minor": 3}]},
                {"id": 3, "pois": [{"id": 30, "minor": 1}, {"id": 31, "minor": -5000}]})");
  // Sorting stays within a zone: 30 with minor 1 still follows 20 with minor 2147483647. The two
  // extreme minors would overflow a comparison that subtracts.
  EXPECT_THAT(Ids(index.GetAllPOIs()), ElementsAre(21, 22, 20, 30));
  EXPECT_THAT(Ids(index.GetAllZones()), ElementsAre(1, 2));
  EXPECT_EQ(index.GetIntroContent()->id, 31);
  EXPECT_EQ(index.GetZoneById(2)->parent.lock(), guide->zone);
  EXPECT_EQ(index.GetZoneByIndex(2), nullptr);

  // The next guide takes the place of this one, also for beacons, and lets its records go.
  const std::weak_ptr<QvxPointOfInterest> earlier = index.GetPointOfInterestById(22);
  // Major 12 and minor 3 are used again, so a beacon entry left from the first guide would bring
  // back 22.
  IndexZones(R"({"id": 4, "major": 12, "pois": [{"id": 40, "minor": 3}]})");
  EXPECT_THAT(Ids(index.GetAllPOIs()), ElementsAre(40));
  EXPECT_THAT(Ids(index.findPOIBYMajorAndMinor(12, 3)), ElementsAre(40));
  EXPECT_TRUE(earlier.expired());
  // This guide has no introduction, and the one from the first guide stays.
  EXPECT_EQ(index.GetIntroContent()->id, 31);
}

TEST_F(GuideIndexTest, FoldsTheRoomsOfASpecialExhibitIntoIt) {
  IndexZones(R"({"id": 2, "special_exhibit_id": 9, "pois": [{"id": 20, "minor": 8}],
                 "zones": [{"id": 3, "pois": [{"id": 31, "minor": 2}, {"id": 30, "minor": 1}]}]})");
  const ZonePtr exhibit = index.GetZoneById(2), room = index.GetZoneById(3);
  // The exhibit's own 20 comes first despite its minor of 8; the room's records follow, sorted by
  // minor.
  EXPECT_THAT(Ids(exhibit->pointsOfInterest), ElementsAre(20, 30, 31));
  EXPECT_TRUE(exhibit->ignore_ble && room->dont_render);
  EXPECT_EQ(index.GetPointOfInterestById(30)->parent.lock(), room);
  EXPECT_EQ(index.GetPOICount(), 3);
}

TEST_F(GuideIndexTest, OfTwoRecordsWithOneIdTheFirstWins) {
  IndexZones(R"({"id": 2, "major": 1, "pois": [{"id": 20, "artist": "first"}]},
                {"id": 2, "major": 2, "pois": [{"id": 20}, {"id": 21, "minor": -5000}]})");
  EXPECT_EQ(index.GetZoneById(2)->major, 1);
  EXPECT_EQ(index.GetPointOfInterestById(20)->artist, "first");
  // One message for zone 2 and one for point of interest 20.
  EXPECT_EQ(log.Count("the first is used"), 2);
}

// A technician who nests galleries in a building without its outline finds the reason in the log.
TEST_F(GuideIndexTest, NamesEachZoneWhoseContentsCanNeverBeNearbyForWantOfAnOutline) {
  const std::string outline = R"("points": [{"latitude": 1, "longitude": 1}])";
  const std::string nearby = R"({"id": 90, "trigger_area": {"radius": 5}})";
  IndexZones(R"({"id": 2, "lat_objects": [{"title": "House"}],
                 "zones": [{"id": 3, )" +
             outline + R"(, "pois": [)" + nearby + R"(]}]},
                {"id": 4, "lat_objects": [{"title": "Lawn"}], "pois": [{"id": 91,
                 "trigger_area": {"radius": 5}}]},
                {"id": 5, "pois": [{"id": 92}]},
                {"id": 6, "dont_render": true, "zones": [{"id": 7, )" +
             outline + R"(}]},
                {"id": 8, )" +
             outline + R"(, "zones": [{"id": 9, )" + outline + R"(}]},
                {"id": 10, "special_exhibit_id": 1, )" +
             outline + R"(,
                 "zones": [{"id": 11, "pois": [{"id": 93, "trigger_area": {"radius": 5}}]}]})");
  // Zone 2 holds a gallery with an outline and zone 4 a record with a trigger area. Zone 5 has
  // neither, 6 is not rendered, 8 has its own outline, and room 11 belongs to an exhibit that has
  // one.
  EXPECT_EQ(log.Count("has no outline"), 2);
  EXPECT_EQ(log.Count("Zone 2 \"House\" has no outline (\"points\")"), 1);
  EXPECT_EQ(log.Count("Zone 4 \"Lawn\" has no outline"), 1);
}

}  // namespace
}  // namespace guide
