/*
 * Builds the What To See, Directory and information panels over a small hand-made guide and checks
 * the texts and captions they show. The fixture creates the content controller, the My List
 * manager and an empty root zone; a test then fills the guide, and Show builds a panel, hands it
 * the guide and enters the tab. The guide is held by shared pointer, so a test can go on editing
 * it and hand it over again to see the rows replaced.
 */
#include "content/content_controller.h"
#include "mylist/my_list_manager.h"
#include "screens/directory/category_list.h"
#include "screens/directory/poi_list.h"
#include "screens/directory/poi_page.h"
#include "screens/info/card_list.h"
#include "screens/whattosee/zone_list.h"
#include "screens/whattosee/zone_page.h"
#include "support/panel_test.h"

namespace guide {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GuideListsTest : public support::PanelTest {
 protected:
  GuideListsTest() {
    ContentController::Initilize();
    CreateNode("MyList").Add<MyListManager>();
    // The root zone that holds the galleries. AddZone dereferences it, so it has to exist before a
    // test body runs.
    guide->zone = std::make_shared<QvxZone>();
  }
  // A zone with one work, "Work <title>".
  QvxZone& AddZone(const std::string& title, std::optional<int> floor = {}) {
    // The list holds shared pointers, so the reference returned here stays good when later calls
    // make the list grow.
    QvxZone& zone = *guide->zone->zones.emplace_back(std::make_shared<QvxZone>());
    auto& poi = *zone.pointsOfInterest.emplace_back(std::make_shared<QvxPointOfInterest>());
    // Numbered by the size after the append: the first zone and its work both get 1, the next pair
    // 2.
    poi.id = zone.id = guide->zone->zones.size();
    zone.lat_objects = {{.title = title}};
    poi.lat_objects = {{.title = "Work " + title}};
    if (floor) zone.floor.emplace().position = *floor;
    return zone;
  }
  QvxPointOfInterest& AddWork(const std::string& title, std::string group, std::string subgroup) {
    // Every work made here gets a zone of its own, named like the work.
    QvxPointOfInterest& poi = *AddZone(title).pointsOfInterest.front();
    poi.group_classification = std::move(group);
    poi.subgroup_classification = std::move(subgroup);
    return poi;
  }
  void Show(void (*build)(UIScreenManager&)) {
    BuildPanel(build);
    UIScreenManager::SetMobileInterface(guide);
    EnterTab();
  }

  GuidePtr guide = std::make_shared<MobileInterface>();
};

TEST_F(GuideListsTest, ZonesAreListedByCategoryAndByFloor) {
  venue.WHAT_TO_SEE_ALLOW_GROUPING_FLOORS = true;
  for (const char* name : {"Ground", "Empty", "Top"}) {
    QvxFloor& floor = guide->floors.emplace_back();
    // Positions count from 1 in the order of the names: Ground 1, Empty 2, Top 3.
    floor.position = guide->floors.size();
    floor.language_descriptors = {{.title = name}};
  }
  AddZone("A", 3);
  AddZone("Special", 1).special_exhibit_id = 1;
  AddZone("B", 1);
  AddZone("Hidden", 2).dont_render = true;
  AddZone("Bare", 2).pointsOfInterest.clear();
  AddZone("C");
  Show(BuildWhatToSeePanel);
  EXPECT_THAT(TextsUnder(*Screen6::Instance->CategoryScroller),
              ElementsAre("SPECIAL EXHIBITIONS", "Special", "Collections", "C", "B", "A"));
  Tap("Floor");
  // Only Hidden and Bare are on position 2 and neither can be listed, so the heading of Empty is
  // left out. C was added without a floor and comes under OUTDOORS.
  EXPECT_THAT(TextsUnder(*Screen6::Instance->FloorScroller),
              ElementsAre("GROUND", "Special", "B", "TOP", "A", "OUTDOORS", "C"));
}

TEST_F(GuideListsTest, LeavingTheTabLeavesNoSpinnerOrLockedRowBehind) {
  AddZone("Unreadable").images.emplace_back().image = "gone/picture.jpg";
  AddZone("No picture");
  Show(BuildWhatToSeePanel);
  EXPECT_THAT(Texts(), testing::Not(Contains("Floor")));
  LeaveTab();
  EnterTab();
  Pass(0.5f);
  EXPECT_EQ(Spinners(), 0);
  // One message in all, although the tab was entered twice.
  EXPECT_EQ(log.Count("Could not load texture::"), 1);
  // Not a block of colour, which would read as a fault.
  for (const auto& row : Screen6::Instance->CategoryItems) EXPECT_FALSE(row->PreviewImage->texture);

  Tap("No picture");
  Pass(0.6f);
  EXPECT_THAT(Texts(), Contains("Work No picture"));
  Screen11::Instance->exitAction();
  LeaveTab();
  EnterTab();
  Pass(0.6f);
  Tap("Unreadable");
  Pass(0.6f);
  EXPECT_THAT(Texts(), Contains("Work Unreadable"));
  // The page showed the other gallery's work before; that picture must be gone, not joined by the
  // new one.
  EXPECT_EQ(Screen11::Instance->Pictures.size(), 1);
}

TEST_F(GuideListsTest, TheDirectoryKeepsTheGuidesClassesAndRebuildsItsSecondList) {
  venue.USE_DIRECTORY_TAB = true;
  AddWork("A", "Art", "Oils");
  AddWork("B", "Craft", "Oils");
  AddWork("C", "Art", "Prints");
  AddWork("D", "Art", "Prints").lat_objects.clear();
  // A work without a class is given one when the guide is taken over. Which one is not fixed, so
  // the expectations below read it back through this reference.
  const QvxPointOfInterest& drawn = AddWork("E", "", "");
  Show(BuildDirectoryPanel);
  EXPECT_THAT(drawn.group_classification,
              testing::AnyOf("Recreation", "Dining", "Admin", "Visitor"));
  EXPECT_THAT(TextsUnder(*Screen6D::Instance->CategoryScroller),
              ElementsAre("Art", "Oils", "Prints", "Craft", "Oils", drawn.group_classification,
                          drawn.subgroup_classification));

  Node& works = *Screen6D2::Instance->CategoryScroller;
  // Oils stands under both Art and Craft. The tap takes the first, so Work A is listed and Work B
  // is not.
  Tap("Oils");
  EXPECT_THAT(TextsUnder(works), ElementsAre("Oils", "Work A"));
  Screen6D2::Instance->exitAction();
  Pass(0.6f);
  Tap("Prints");
  Pass(0.6f);
  EXPECT_THAT(TextsUnder(works), ElementsAre("Prints", "Work C", "Unnamed POI"));
  EXPECT_EQ(Spinners(), 0);
}

TEST_F(GuideListsTest, TheAddAllButtonSaysWhenEveryWorkOfItsPageIsListed) {
  QvxZone& zone = AddZone("A");
  const ZonePtr room = guide->zone->zones.front();
  // Gives A a second work, so that its page can first be wholly listed and then be one short. B is
  // made only to supply it.
  zone.pointsOfInterest.push_back(AddZone("B").pointsOfInterest.front());
  BuildPanel(BuildWhatToSeePanel);
  BuildPanel(BuildDirectoryPanel);
  UIScreenManager::SetMobileInterface(guide);
  Screen11::Instance->SetZone(room);
  Screen11D::Instance->SetPointOfInterest(zone.pointsOfInterest.front());
  for (GalleryPage* page :
       std::initializer_list<GalleryPage*>{Screen11::Instance, Screen11D::Instance}) {
    const Text& caption = *page->add_all_label;
    EXPECT_EQ(caption.text(), page->add_caption);
    page->AddAllToMyList();
    EXPECT_EQ(caption.text(), page->listed_caption);
    page->ImageMyListButtonClicked(0);
    EXPECT_EQ(caption.text(), page->add_caption) << "one work taken off the list";
    // Both pages write to the same list, so it is emptied before the next one is tried.
    MyListManager::Instance->EntryList.EntryList.clear();
  }
}

TEST_F(GuideListsTest, TheDirectoryIsEmptyWhereTheVenueHasNone) {
  AddWork("A", "Art", "Oils");
  // Unlike the Directory test above, this one leaves USE_DIRECTORY_TAB unset, so even a classified
  // work is not listed.
  Show(BuildDirectoryPanel);
  EXPECT_THAT(TextsUnder(*Screen6D::Instance->CategoryScroller), testing::IsEmpty());
  EXPECT_THAT(Texts(), Contains("Nothing is listed here"));
}

TEST_F(GuideListsTest, ALaterGuideReplacesTheInformationRows) {
  guide->information_cards = {std::make_shared<QvxCard>()};
  guide->information_cards[0]->lat_objects = {{.title = "Old[site]"}};
  Show(BuildInfoPanel);
  guide->information_cards[0]->lat_objects = {{.title = "New[Site]"}};
  UIScreenManager::SetMobileInterface(guide);
  Frames(1);
  // The bracketed part is cut from the shown title: "New[Site]" appears as "New", and the old row
  // is gone.
  EXPECT_THAT(Texts(), ElementsAre("More", "New"));
  EXPECT_EQ(FindComponent<UIInfoListEntry>()->EntryType, UIInfoListEntry::EntryTypeType::none);
}

}  // namespace
}  // namespace guide
