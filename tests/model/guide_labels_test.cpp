/*
 * Checks which map labels come out of a guide and that they stay in step with the visitor's list.
 * ShowGuide parses the same JSON each time and passes it to MobileMapInterface; the tests then
 * read the labels from ExploreLogic. Showing the guide twice exposes labels that are duplicated or
 * tied to records of the earlier guide.
 */
#include "map/explore_logic.h"
#include "map/labels/label_templates.h"
#include "map/labels/markers.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"
#include "map/poi_manager.h"
#include "model/guide_parser.h"
#include "model/mobile_map_interface.h"
#include "mylist/my_list_manager.h"
#include "support/device_test.h"

namespace guide {
namespace {

using testing::ElementsAre;

constexpr char kGuide[] = R"({
  "administrative_pois": [{"point": {"lat": 37.5, "long": -122.25}}, {"poi_type": "nowhere"}],
  "zone": {"id": 1, "point": {}, "zones": [
    {"id": 2, "point": {}, "pois": [{"id": 20, "minor": -5000, "point": {}}],
     "zones": [{"id": 3, "point": {}}]},
    {"id": 4, "point": {}, "pois": [{"id": 40, "minor": -5000, "point": {}},
                                    {"id": 41, "point": {}}, {"id": 42}]},
    {"id": 5, "point": {}, "special_exhibit_id": 1,
     "zones": [{"id": 6, "point": {}, "pois": [{"id": 60, "point": {}}, {"id": 41, "point": {}}]}]},
    {"id": 5, "point": {}}]}})";

class GuideLabelsTest : public support::DeviceTest {
 protected:
  GuideLabelsTest() {
    RegisterLabelTemplates();
    AddService<POI_Manager>();
    AddService<MobileMapInterface>();
  }

  static void ShowGuide() { MobileMapInterface::Initialize(ParseGuide(kGuide), kBlack); }

  // This initialiser runs before the constructor's body, so ExploreLogic is added ahead of the
  // templates and the other two services.
  ExploreLogic& map = AddService<ExploreLogic>();
};

TEST_F(GuideLabelsTest, EachPlaceGetsOneLabelHoweverManyGuidesArrive) {
  ShowGuide();
  ShowGuide();
  std::vector<int> zones;
  for (const auto& label : map.zoneList) zones.push_back(label->Id);
  // Zone 2 holds the introduction and 3 is nested in it; 6 is a room of exhibit 5, and the second
  // 5 repeats an id.
  EXPECT_THAT(zones, ElementsAre(1, 4, 5));
  std::vector<std::pair<int, int>> pois;
  for (const auto& label : map.poiList) pois.emplace_back(label->poi_id, label->ZoneId);
  // Record 40 has the introduction's minor, 42 has no point, and the second 41 repeats an id.
  // Record 60 counts under exhibit 5 instead of its room 6.
  EXPECT_THAT(pois, ElementsAre(std::pair(41, 4), std::pair(60, 5)));
  EXPECT_EQ(POILabel::ZoneToPoisMapping[4].size(), 1u);
  ASSERT_EQ(map.adminPOIList.size(), 1u);
  // Latitude and longitude are joined without a separator; the minus sign belongs to -122.25.
  EXPECT_EQ(map.adminPOIList[0]->title, "37.5-122.25");
}

TEST_F(GuideLabelsTest, MyListMarksTheCurrentLabelOfAPoiFromAnEarlierGuide) {
  auto& list = AddService<MyListManager>();
  ShowGuide();
  const PoiPtr poi = MobileMapInterface::Instance->GetPointOfInterestById(41);
  ShowGuide();
  // The record comes from the first guide, while the label looked up below is the one present
  // after the second.
  list.AddToList(poi);
  EXPECT_TRUE(map.getPOIByID(41)->IsInMyList);
  list.Remove(poi);
  EXPECT_FALSE(map.getPOIByID(41)->IsInMyList);
}

}  // namespace
}  // namespace guide
