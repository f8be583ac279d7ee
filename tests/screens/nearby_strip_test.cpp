/*
 * Drives the whole app on a simulated device and checks what the nearby strip offers, when it
 * opens and closes, and how its slots are laid out. The fixture empties one zone, and tests fill
 * it through Place, which edits the app's live map data. The strip catches up only at its next
 * poll, so tests change the data first and then read the slots through Polled, or the map's
 * matching entries through Markers.
 */
#include "screens/nearby/nearby_strip.h"

#include "map/explore_logic.h"
#include "model/mobile_map_interface.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "screens/nearby/nearby_search.h"
#include "support/app_test.h"
#include "support/odd_pictures.h"

namespace guide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEntranceHall = 11;
// What the introduction's slot reports as its id; the ids given to Place stay well below it.
constexpr int kIntroduction = 100;
// About 1.1 m.
constexpr float kStepNorth = 1e-5f;

// The visitor stands in the entrance hall, whose artworks are the test's to place.
struct NearbyStrip : support::AppTest {
  // ReachTheMap turns location down on its way, so permission is granted after it. The hall is
  // emptied last, once the guide that holds it has loaded.
  void SetUp() override {
    ReachTheMap();
    Play("device permission granted\nwait 4");
    artworks().clear();
  }
  static UIArtworkNearbyScreen& strip() { return *UIArtworkNearbyScreen::Instance; }
  static std::vector<PoiPtr>& artworks() {
    return MobileMapInterface::Instance->GetZoneById(kEntranceHall)->pointsOfInterest;
  }
  // Its trigger area reaches ten metres. It comes first in the zone.
  PoiPtr Place(int id, int steps) {
    const auto poi = std::make_shared<QvxPointOfInterest>();
    poi->id = id;
    // Longitude comes first here. Near latitude 42 a float resolves about 4e-6 degrees, so steps
    // of 1e-5 stay distinct after the cast.
    poi->point = QvxLatLng{static_cast<float>(device().location.longitude),
                           static_cast<float>(device().location.latitude + steps * kStepNorth)};
    poi->trigger_area = QvxTriggerArea{{}, 10, QvxTriggerArea::kCircle, poi->point};
    // Artworks placed nearest first thus end up farthest first in the zone, and a strip that
    // followed the zone's order instead of distance would fail.
    artworks().insert(artworks().begin(), poi);
    return poi;
  }
  // The slots' ids after the next poll, 0 for an empty one.
  std::vector<int> Polled() {
    Play("wait 5.5");
    std::vector<int> ids;
    for (const auto& slot : strip().Images) ids.push_back(slot->IsShown() ? slot->item_id : 0);
    return ids;
  }
  static std::vector<std::string> Markers() {
    std::vector<std::string> names;
    for (const auto& entry : ExploreLogic::Instance->adHocPois) names.push_back(entry.first);
    return names;
  }
};

TEST_F(NearbyStrip, ShowsTheNearestThatFitBesideTheIntroductionUntilThatIsOpened) {
  // Seven steps are under eight metres, so all seven are in range and only the number of slots
  // limits them. Once the introduction is opened, the fifth artwork takes the slot it frees, while
  // 1 to 4 stay put, which gives 5, 1, 2, 3, 4 and not the order of distance.
  for (int id = 1; id <= 7; ++id) Place(id, id);
  EXPECT_THAT(Polled(), ElementsAre(kIntroduction, 1, 2, 3, 4));
  // Five slots but four markers, as the introduction gets none.
  EXPECT_EQ(Markers().size(), 4u);
  Play("tap INTRO");
  EXPECT_THAT(Polled(), ElementsAre(5, 1, 2, 3, 4));
}

TEST_F(NearbyStrip, AnArtworkKeepsItsSlotWhileInRangeAndTheNoticeTakesOverFromTheLast) {
  strip().ViewedIntroContent = true;
  const PoiPtr first = Place(1, 1);
  EXPECT_THAT(Polled(), ElementsAre(1, 0, 0, 0, 0));
  const PoiPtr second = Place(2, 2);
  EXPECT_THAT(Polled(), ElementsAre(1, 2, 0, 0, 0));
  // An artwork without a trigger area is never in range. The second one must not slide into the
  // emptied first slot.
  first->trigger_area.reset();
  EXPECT_THAT(Polled(), ElementsAre(0, 2, 0, 0, 0));
  EXPECT_THAT(Markers(), ElementsAre("NEARBYPOI-2"));
  // Closing the strip by hand while an artwork is still near must not bring up the notice.
  Play("tap CloseButtonClicked\nwait 1");
  EXPECT_FALSE(Sees("NO ARTWORK NEARBY"));

  second->trigger_area->area_type = 2;
  Play("until \"NO ARTWORK NEARBY\" 6");
  EXPECT_THAT(Markers(), IsEmpty());
  EXPECT_TRUE(strip().IsClosed());
}

TEST_F(NearbyStrip, ItsCloseButtonHoldsUntilSomethingComesNearThatWasNotThere) {
  const PoiPtr first = Place(1, 1);
  Polled();
  // Two polls pass after the tap, since a strip that forgot it had been closed would open again at
  // one of them.
  const auto close = [this] {
    Play("tap CloseButtonClicked");
    Polled();
    Polled();
    return strip().IsClosed();
  };
  EXPECT_TRUE(close()) << "with the introduction and an artwork on offer";
  Place(2, 2);
  Polled();
  EXPECT_TRUE(strip().IsOpen()) << "a second artwork came near";

  EXPECT_TRUE(close());
  // The poll between taking the area away and giving it back is needed: the strip has to see the
  // artwork gone before its return can count as an arrival.
  const auto area = std::exchange(first->trigger_area, std::nullopt);
  Polled();
  first->trigger_area = area;
  Polled();
  EXPECT_TRUE(strip().IsOpen()) << "the first walked off and came back";

  EXPECT_TRUE(close());
  Play("device location 42.4499753 -73.2498653 0");
  Polled();
  EXPECT_TRUE(strip().IsOpen()) << "in another zone";

  Play("device location 42.46 -73.25 0");
  Polled();
  EXPECT_TRUE(close()) << "off site, with the introduction alone";
}

// Three and more put each title under its picture, in slots of one size, and the strip grows
// under the map's buttons rather than over them.
TEST_F(NearbyStrip, EverySlotKeepsItsTitleWhateverTheirNumber) {
  // Artworks add up from pass to pass, so with the introduction the strip shows two to five slots.
  for (int id = 1; id <= 4; ++id) {
    Place(id, id)->lat_objects = {{.title = fmt::format("Work {}", id)}};
    Polled();
    std::vector<Box2> boxes;
    for (const auto& slot : strip().Images) {
      if (!slot->IsShown()) continue;
      EXPECT_TRUE(slot->title_label->node().active_in_scene()) << id;
      boxes.push_back(slot->Container->Require<Rect>().ScreenBox());
    }
    for (const Box2& box : boxes) {
      EXPECT_NEAR(box.size().x, boxes.front().size().x, 0.5f) << id;
      EXPECT_NEAR(box.size().y, boxes.front().size().y, 0.5f) << id;
    }
    Play("wait 1");
    const Box2 card = strip().card->ScreenBox();
    const Box2 button = UIMapOverlayScreen::Instance->FollowMeUIButton->rect().ScreenBox();
    // Screen y grows upwards, so this puts the button wholly above the card.
    EXPECT_GT(button.min.y, card.max.y) << id;
  }
  EXPECT_TRUE(Sees("Work 1") && Sees("Work 4"));
}

// With a real museum's mix of shapes and a long title: each picture as large as its own slot
// allows, whatever the others' shapes, on one top line, with no grey beside it, and titles broken
// only between words. A panorama leaves its title no room beside it, so titles go under.
TEST_F(NearbyStrip, PicturesFitTheirOwnSlotsOnOneLineAndTitlesBreakBetweenWords) {
  const auto pictures_of = [](int id) {
    return MobileMapInterface::Instance->GetPointOfInterestById(id)->images;
  };
  struct Work {
    std::vector<QvxImage> images;
    std::string title;
  };
  const Work landscape{pictures_of(111),
                       "Welcome to Quenby: The House, Its Family and Its Gardens"};
  const Work panorama{support::VeryWidePicture(), "Panorama of the Grounds"};
  const Work portrait{pictures_of(112), "Nathaniel Quenby"};
  const Work square{pictures_of(152), "Square"};
  const std::pair<std::vector<Work>, bool> lineups[] = {
      {{landscape}, false}, {{panorama}, true}, {{landscape, panorama, portrait, square}, true}};
  for (const auto& [works, under] : lineups) {
    artworks().clear();
    for (const Work& work : works) {
      // The list was just cleared, so ids and distances both run from 1 in each lineup.
      const PoiPtr poi = Place(std::ssize(artworks()) + 1, std::ssize(artworks()) + 1);
      poi->lat_objects = {{.title = work.title}};
      poi->images = work.images;
    }
    SCOPED_TRACE(works.size());
    Polled();
    Play("wait 2");
    std::vector<Box2> pictures;
    for (const auto& slot : strip().Images) {
      if (!slot->IsShown()) continue;
      SCOPED_TRACE(slot->nearbyPoi->FirstTitle());
      ASSERT_TRUE(slot->MyImage->texture);
      const Box2 picture = slot->MyImage->rect().ScreenBox();
      pictures.push_back(picture);
      EXPECT_EQ(slot->mat->color.a, 0);
      EXPECT_EQ(slot->title_label->rect().ScreenBox().max.y <= picture.min.y, under);
      const float aspect = slot->MyImage->texture->aspect();
      const float room = under ? slot->Container->Require<Rect>().width()
                               : UIArtworkNearbyScreen::kWidestBesidePicture;
      const float side = ArtworkNearbyImage::kPictureSide;
      // The picture gets its full height unless that makes it wider than the room. With a side of
      // 100 and a room of 150, an aspect of 2 would need 200 and shrinks to 150 by 75, while an
      // aspect of 0.5 stays 50 by 100.
      const Vec2 fitted =
          aspect * side > room ? Vec2(room, room / aspect) : Vec2(aspect * side, side);
      EXPECT_NEAR(slot->MyImage->rect().width(), fitted.x, 0.5f);
      EXPECT_NEAR(slot->MyImage->rect().height(), fitted.y, 0.5f);
      if (!under) {
        EXPECT_NEAR(slot->mat->rect().width(), slot->MyImage->rect().width(), 0.5f);
      }
      const std::string shown_title = slot->nearbyPoi->FirstTitle();
      size_t at = 0;
      // Each line is looked up in the title from where the last one ended, and a space or the
      // title's end must follow it. "Panorama of" ends at 11, where a space stands; "Panor" would
      // end at 5, before a letter, and fail. A line cut short with an ellipsis isn't in the title
      // as such, so the walk stops there.
      for (std::string line : slot->title_label->ShownLines()) {
        if (line.ends_with("…")) break;
        at = shown_title.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
        at += line.size();
        EXPECT_TRUE(at == shown_title.size() || shown_title[at] == ' ') << line;
      }
    }
    // One more than the works, for the introduction.
    ASSERT_EQ(pictures.size(), works.size() + 1);
    for (const Box2& picture : pictures) EXPECT_NEAR(picture.max.y, pictures.front().max.y, 0.5f);
  }
}

TEST_F(NearbyStrip, IsClearedByALongAbsenceButNotByAShortOne) {
  Place(1, 1);
  Polled();
  // The shorter absence comes first, as it leaves the strip in place for the longer one. No time
  // is played after the return, so the clearing must happen on the return itself and not at a
  // poll.
  for (const int away : {20, 21}) {
    session->SetBackground(true);
    session->SkipClock(away);
    session->SetBackground(false);
    EXPECT_EQ(strip().IsOpen(), away == 20);
    EXPECT_EQ(Markers().empty(), away == 21);
  }
}

TEST_F(NearbyStrip, ClosesAsARouteStartsAndStaysClosedUntilItEnds) {
  // A gallery upstairs, so that the route's start takes the map down to the visitor's floor.
  ShowFloor(1);
  Place(1, 1);
  Polled();
  ASSERT_TRUE(strip().IsOpen());
  Play(R"(tap Saloon
          until ZonePage
          wait 1
          tap ZonePage
          until NavigateMeToButton
          wait 1
          tap NavigateMeToButton
          until ExitButtonAction)");
  // Every frame from the route's start to the strip's next poll.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Play("wait 0.0167");
    ASSERT_FALSE(strip().IsOpenOrOpening()) << frame;
  }
  Play("tap ExitButtonAction");
  Polled();
  EXPECT_TRUE(strip().IsOpen());
}

TEST_F(NearbyStrip, TheVisitorsZoneDependsOnTheirFloor) {
  // Latitude comes first here, the reverse of the order in Place. The position stays the same for
  // all three floors, and without a floor the zone is the house and not a room.
  const Vec2 here(device().location.latitude, device().location.longitude);
  for (const auto& [floor, title] :
       {std::pair{0, "Entrance Hall"}, {1, "Saloon"}, {kNoFloor, "The House"}}) {
    device().location.floor = floor;
    EXPECT_EQ(getCurrentZone(here, MobileMapInterface::CMS->zone)->FirstTitle(), title);
  }
}

}  // namespace
}  // namespace guide
