/*
 * Drives the running app through the map screen and checks its overlay: the download bar, the back
 * button and floor names, the gallery carousel, follow-me and routes. The fixture reaches the map
 * before a test body starts; scripts given to Play then tap, drag, wait and move the device, and
 * the results are read from the screen and from singletons such as FloorManager, Tarvelon_Camera
 * and WayfindingLogic. The waits are part of the tests, since many of them act in the middle of a
 * camera flight or of a search for the visitor.
 */
#include "core/app_specific_properties.h"
#include "core/guide_starter.h"
#include "core/messenger.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/zone_label.h"
#include "model/mobile_map_interface.h"
#include "screens/mapoverlay/floor_selector_status.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "screens/nearby/zone_carousel.h"
#include "support/app_test.h"
#include "ui/ui_screen_manager.h"
#include "wayfinding/navigation_status.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

struct MapOverlay : support::AppTest {
  void SetUp() override { ReachTheMap(); }
  // Taps the gallery's label on the map, so the label has to be in view; for an indoor gallery the
  // tests call ShowFloor first.
  void OpenZone(std::string_view title) {
    visitor->Tap(title);
    Play("until ZonePage\nwait 1");
  }
  // Asks for a route to the gallery's first work.
  void TakeMeThere(std::string_view gallery) {
    // The carousel opens on a page that has no NavigateMeToButton. Tapping ZonePage moves on to
    // the first work, which brings the button up.
    OpenZone(gallery);
    Play("tap ZonePage\nuntil NavigateMeToButton\nwait 1\ntap NavigateMeToButton");
  }
  static UINearbyArtworkScreen& carousel() { return *UINearbyArtworkScreen::Instance; }
  // Empty while the opening page is in front, which is how the tests tell that page from a work's
  // card.
  static std::string Highlighted() {
    const PoiPtr poi = carousel().GetHighlightedPointOfInterest();
    return poi ? poi->FirstTitle() : "";
  }
};

TEST_F(MapOverlay, BarShowsTheDownloadWithinItsEnds) {
  // The full bar is 375 wide, so half the progress gives 187.5; -0.5 and 2.0 are held to the ends,
  // 0 and 375.
  for (const auto& [progress, width] : {std::pair{-0.5f, 0.0f}, {0.5f, 187.5f}, {2.0f, 375.0f}}) {
    ShowContentProgress(false, progress, "DOWNLOADING CONTENT");
    EXPECT_FLOAT_EQ(UIMapOverlayScreen::Instance->ProgressBarFillImage->rect().width(), width);
  }
  Play("until \"DOWNLOADING CONTENT\" 1");
  ShowContentProgress(true, 1, "");
  EXPECT_FALSE(Sees("DOWNLOADING CONTENT"));
}

TEST_F(MapOverlay, BackLeadsFromAFloorThroughTheNamedFloorsToTheGrounds) {
  EXPECT_FALSE(Sees("BackButton"));
  ShowFloor(0);
  // The first press leads from the single floor to the spread floors with their names, the second
  // from there to the grounds.
  Play("tap BackButton\nuntil \"GROUND FLOOR\"\nwait 2");
  EXPECT_FALSE(Sees("YOU ARE HERE"));
  Play("tap BackButton\nexpect floor -100000");
  EXPECT_FALSE(Sees("BackButton") || Sees("GROUND FLOOR"));
}

TEST_F(MapOverlay, AFloorThatTheGuideDoesNotNameShowsNoOtherFloorsName) {
  ShowFloor(0);
  Play("tap BackButton\nuntil \"GROUND FLOOR\"\nwait 2");
  std::erase_if(MobileMapInterface::CMS->floors,
                [](const QvxFloor& floor) { return floor.afc == 1; });
  // The ground floor's name is showing at this moment. A floor without an entry has to clear it,
  // and going back to floor 0 below proves that the name can still return.
  FindComponent<FloorSelectorStatus>()->FloorSelectorFloorInFocus(1);
  EXPECT_FALSE(Sees("GROUND FLOOR"));
  FindComponent<FloorSelectorStatus>()->FloorSelectorFloorInFocus(0);
  EXPECT_TRUE(Sees("GROUND FLOOR"));
}

// Each is asked for while the floors are still on their way, and done once they are there.
TEST_F(MapOverlay, APressDuringAFlightOfTheFloorsIsDoneWhenItEnds) {
  const auto after_dark = [] {
    const auto& zones = ExploreLogic::Instance->zoneList;
    return *std::ranges::find(zones, "After Dark", [](const auto& zone) { return zone->title; });
  };
  // The script in flight starts a movement and ends in the middle of it, press acts at that
  // moment, and done is asked after eight more seconds.
  struct Case {
    std::string_view what;
    std::string flight;
    std::function<void()> press;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {"back while pinching out to the floors", "pinch 50% 45% 0.2 0.8\nwait 0.5",
       [this] { Play("tap BackButton"); },
       [] { return FloorManager::Instance->currentFloor == kNoFloor; }},
      {"swipe while the floors spread", "tap BackButton\nwait 1.8",
       [this] { Play("drag 50% 40% 50% 50% 0.6"); }, [this] { return Sees("FIRST FLOOR"); }},
      {"Locate On Map while they close",
       "tap BackButton\nuntil \"GROUND FLOOR\"\nwait 3\ntap BackButton\nwait 0.3",
       [&] { ExploreLogic::Instance->CenterOnZone(after_dark()->Id); },
       [&] { return ZoneLabel::ActivatedZone.get() == after_dark().get(); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    ShowFloor(0);
    Play(each.flight);
    // Guards the timing of the scripts: a press made after the movement had ended would succeed
    // without testing anything.
    ASSERT_TRUE(Tarvelon_Camera::Instance->isAnimatingTransition);
    each.press();
    Play("wait 8");
    EXPECT_TRUE(each.done());
    // Closes a gallery that the press may have opened, so that the next case starts from a bare
    // floor.
    ZoneLabel::DeactivateAllZones();
  }
}

TEST_F(MapOverlay, FollowMeOffSiteGivesUpAfterFiveSecondsUnlessTheVisitorTurnsUp) {
  // The device starts on site. Its first location is kept so that the visitor can be brought back
  // later.
  const auto entrance = device().location;
  // The first press lets the search run out and show its notice. The second comes last in the
  // script, so that its search is still going when the location changes below.
  Play(R"(device location 40.7 -74 0
          device permission granted
          wait 4
          tap FollowMeUIButton
          until "Locating you"
          until "You must be onsite to use this feature." 6
          until Close
          tap Close
          wait 1
          tap FollowMeUIButton)");
  device().location = entrance;
  Play("wait 10\nexpect floor 0 0");
  EXPECT_TRUE(Tarvelon_Camera::Instance->isFollowMeModeActive);
  EXPECT_FALSE(Sees("Not Onsite") || Sees("Locating you"));
  Play("tap FollowMeUIButton");
  EXPECT_FALSE(Tarvelon_Camera::Instance->isFollowMeModeActive);
}

// Pressed off site, the button's search gives up with "Not Onsite"; the visitor turns to something
// else before walking in.
TEST_F(MapOverlay, ALateFoundActionLeavesWhatTheVisitorTurnedToAlone) {
  const std::string not_onsite =
      "until \"You must be onsite to use this feature.\" 6\ntap Close\nwait 1";
  // The last two fields are what must hold at the end: the title of the open gallery, empty if
  // none is open, and the floor shown.
  struct Case {
    std::string_view what;
    std::function<void()> press_then_turn_away;
    std::string_view gallery;
    int floor;
  };
  const Case cases[] = {
      {"follow-me, then a gallery",
       [&] {
         Play("tap FollowMeUIButton\n" + not_onsite);
         ShowFloor(0);
         OpenZone("Library");
       },
       "Library", 0},
      {"follow-me, then a gallery outdoors",
       [&] {
         // Opened straight from the grounds without ShowFloor, hence kNoFloor as the expected
         // floor.
         Play("tap FollowMeUIButton\n" + not_onsite);
         OpenZone("Water Garden");
       },
       "Water Garden", kNoFloor},
      {"Take me there, then What To See",
       [&] {
         // The gallery is closed before the tab is changed, so no gallery is expected to be open,
         // while the map stays on floor 0.
         ShowFloor(0);
         OpenZone("Library");
         Play("tap ZonePage\nuntil NavigateMeToButton\nwait 1\ntap NavigateMeToButton\n" +
              not_onsite + "\ntap CloseButtonClicked\nwait 1\ntap \"What To See\"\nwait 1");
       },
       "", 0},
  };
  const auto entrance = device().location;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Starts the app afresh, so that no search, open gallery or floor is carried over from the
    // case before.
    session.reset();
    ReachTheMap();
    Play("device location 40.7 -74 0\ndevice permission granted\nwait 4");
    each.press_then_turn_away();
    // The visitor walks in only now, after turning to something else. The ten seconds give the
    // given-up action time to show itself if it were still pending.
    device().location = entrance;
    Play("wait 10");
    EXPECT_FALSE(Tarvelon_Camera::Instance->isFollowMeModeActive);
    EXPECT_FALSE(WayfindingLogic::Instance->IsInNavigationMode());
    EXPECT_EQ(FloorManager::Instance->currentFloor, each.floor);
    const auto& open = ZoneLabel::ActivatedZone;
    EXPECT_EQ(open ? open->title : "", each.gallery);
    // The carousel has to agree with the label: enabled if a gallery is expected to be open, and
    // disabled if not.
    EXPECT_EQ(carousel().bEnabled, !each.gallery.empty());
  }
}

// A permission given while the check dialog shows repeats the press once the on-site check has
// noticed it, by which time the visitor may have left the map.
TEST_F(MapOverlay, FollowMeAfterTheCheckDialogLeavesAVisitorWhoTurnedAwayAlone) {
  // The 0.4 seconds put the change of tab between the permission and the repeated press. The 12
  // seconds at the end are long enough for that press to come and for its five-second search to
  // run out, so either notice would have been seen.
  Play(R"(device location 40.7 -74 0
          wait 2
          tap FollowMeUIButton
          until LocationButton
          device permission granted
          wait 0.4
          tap "What To See"
          wait 12)");
  EXPECT_FALSE(Sees("Locating you") || Sees("Not Onsite"));
  EXPECT_TRUE(Sees("After Dark"));
}

TEST_F(MapOverlay, TakeMeThereOffSiteStartsTheRouteWhenTheVisitorTurnsUpInTime) {
  const auto entrance = device().location;
  Play("device location 40.7 -74 0\ndevice permission granted\nwait 4");
  ShowFloor(0);
  OpenZone("Library");
  Play("tap ZonePage\nuntil NavigateMeToButton\nwait 1\ntap NavigateMeToButton\nwait 2");
  // Two seconds into the search, well before it gives up, so the route has to start without a
  // second press.
  device().location = entrance;
  Play("until ExitButtonAction 6");
  EXPECT_TRUE(WayfindingLogic::Instance->IsInNavigationMode());
  EXPECT_FALSE(Sees("Not Onsite"));
}

TEST_F(MapOverlay, CarouselFollowsSwipesAndBubblesAndOpensTheHighlightedArtwork) {
  ShowFloor(0);
  OpenZone("Library");
  // The opening page offers no route, and the open carousel also takes the follow-me button away.
  EXPECT_FALSE(Sees("NavigateMeToButton") || Sees("FollowMeUIButton") || Sees("ARTWORK NEARBY"));
  ASSERT_EQ(carousel().Pages.size(), 3u);
  for (const auto& page : carousel().Pages) {
    EXPECT_EQ(page->MyTexture == nullptr, page->PointOfInterest->images.empty());
  }

  // A swipe to the left goes from the opening page to the first work; the opposite swipe below
  // returns to the opening page, where nothing is highlighted.
  Play("drag 280 560 100 560 0.2\nuntil NavigateMeToButton 2\nwait 1");
  EXPECT_EQ(Highlighted(), "Books and a Candle");
  Play("drag 100 560 280 560 0.2\ngone NavigateMeToButton 2\nwait 1");
  EXPECT_EQ(Highlighted(), "");

  // Its card is out of view, so the title names the bubble.
  Play("tap \"The Mill Ledger\"\nwait 1.5");
  EXPECT_EQ(Highlighted(), "The Mill Ledger");
  const auto details = UIScreenManager::GetScreenManager("MainMapPanel");
  // The tap on the bubble only brings the work's card forward. A second tap on the title opens the
  // details.
  EXPECT_FALSE(details->bEnabled);
  Play("tap \"The Mill Ledger\"");
  EXPECT_TRUE(details->bEnabled);
}

TEST_F(MapOverlay, CarouselCardsSayWhereAWorkWithoutAnArtistComesFrom) {
  ShowFloor(1);
  OpenZone("Tapestry Room");
  std::vector<std::string> lines;
  for (const auto& page : carousel().Pages) lines.push_back(page->ArtistLabel->text());
  // Other works of the room add lines of their own, so only these two are asked for: an artist's
  // name, and a place for a work that has no artist.
  EXPECT_THAT(lines, testing::IsSupersetOf({"Philippa Quenby", "The Caucasus"}));
}

TEST_F(MapOverlay, CarouselIsRebuiltFromItsFirstPageEvenWithThumbnailsPending) {
  // With turn-by-turn navigation off, a work's card must not offer a route, as checked below.
  AppSpecificProperties::Instance->USE_TURNBYTURN_NAVIGATION = false;
  ShowFloor(0);
  const Vec3 view = Tarvelon_Camera::Instance->node().position();
  OpenZone("Library");
  Play("tap ZonePage\nwait 1");
  EXPECT_FALSE(Sees("NavigateMeToButton"));
  Play("tap CloseButtonClicked\nuntil FollowMeUIButton\nwait 1");
  // Opening the Library brought the camera nearer.
  Tarvelon_Camera::Instance->node().SetPosition(view);
  Play("wait 0.1\ntap \"Dining Room\"");
  // Kept in a handle of its own, because the next call leaves no zone activated and the label is
  // needed to open the gallery again.
  const Handle<ZoneLabel> label = ZoneLabel::ActivatedZone;
  ZoneLabel::DeactivateAllZones();
  MobileMapInterface::Instance->GetZoneById(label->Id)->pointsOfInterest.clear();
  // Opens the gallery again with no frame played since it was closed, while thumbnails may still
  // be loading for cards that have no work any more.
  label->onTap();
  Play("wait 1");
  // The opening page counts as a page, so one is what is left when the gallery has no works.
  EXPECT_EQ(carousel().Carousel->GetPageCount(), 1);
  EXPECT_TRUE(Sees("Swipe to view works in this gallery"));
  EXPECT_EQ(Highlighted(), "");
}

TEST_F(MapOverlay, CatchesUpWithACarouselThatClosedBehindAnotherTab) {
  ShowFloor(0);
  OpenZone("Library");
  Play("tap ZonePage\nuntil NavigateMeToButton\ntap More\nwait 1");
  // Sent while More is in front. It closes the gallery behind that tab, and the map's buttons have
  // to match when the visitor returns.
  Messenger<bool>::Broadcast(MessengerMessageType::ShowOnMapTriggered, true);
  Play("tap Maps\nuntil FollowMeUIButton 2");
  EXPECT_FALSE(Sees("NavigateMeToButton"));
}

TEST_F(MapOverlay, BannerOwnsUpToARouteThatCannotBeFound) {
  Play("device permission granted\nwait 4");
  ShowFloor(0);
  OpenZone("Library");
  Play("tap ZonePage\nuntil NavigateMeToButton\nwait 1");
  // Without a floor the work cannot be the end of a route. It is removed after the button has come
  // up, so the press still goes through and the search for a route fails.
  carousel().GetHighlightedPointOfInterest()->floor.reset();
  Play("tap NavigateMeToButton\nuntil \"no route could be found\"\ntap ExitButtonAction");
  EXPECT_FALSE(Sees("no route could be found"));
}

TEST_F(MapOverlay, LocateOnMapDuringARouteShowsTheGalleryAndFollowMeTakesTheRouteUpAgain) {
  Play("device permission granted\nwait 4");
  ShowFloor(0);
  TakeMeThere("Library");
  Play("until ExitButtonAction\nwait 2");
  // Kept to prove at the end that follow-me resumes the route to this same work and does not start
  // another.
  const PoiPtr target = WayfindingLogic::Instance->PathTarget;
  ASSERT_TRUE(target);
  const std::string step = FindComponent<NavigationStatus>()->statusText->text();
  Play(R"(tap WhatToSeeTabClicked
          wait 2
          tap "After Dark"
          wait 2
          tap "Locate On Map"
          wait 4)");
  // After Dark is on floor 2 and the route began on floor 0, so the map has left the route's
  // floor. The banner, with its step text, has to give way to the gallery.
  EXPECT_EQ(FloorManager::Instance->currentFloor, 2);
  EXPECT_TRUE(carousel().bEnabled);
  EXPECT_TRUE(Sees("After Dark"));
  EXPECT_FALSE(Sees("ExitButtonAction"));
  EXPECT_FALSE(Sees(step));

  Play("tap CloseButtonClicked\nwait 1\ntap FollowMeUIButton\nuntil ExitButtonAction 4");
  EXPECT_EQ(WayfindingLogic::Instance->PathTarget, target);
  EXPECT_EQ(FloorManager::Instance->currentFloor, 0);
}

TEST_F(MapOverlay, TakeMeThereIsOfferedOnlyForWorksThatARouteReaches) {
  Play(R"(device location 42.44991 -73.25049 -100000
          device permission granted
          wait 4
          tap FollowMeUIButton
          wait 3)");
  for (const char* grounds : {"Forecourt", "Water Garden"}) {
    // As a tap on its label would, wherever the last one left the camera.
    for (ZoneLabel* zone : ExploreLogic::Instance->zoneList) {
      if (zone && zone->title == grounds) zone->onTap();
    }
    Play("until ZonePage\nwait 1");
    ASSERT_FALSE(carousel().Pages.empty()) << grounds;
    // The carousel has one page more than Pages, the opening one. Counting from 1 up to and
    // including Pages.size() therefore visits every work.
    for (size_t page = 1; page <= carousel().Pages.size(); ++page) {
      carousel().Carousel->GoToScreen(page);
      Play("wait 1");
      EXPECT_FALSE(Sees("NavigateMeToButton")) << Highlighted();
    }
    Play("tap CloseButtonClicked\nwait 1");
  }

  // Inside, a route can reach the work, though not from the grounds.
  ShowFloor(0);
  // The button is offered here because the work is indoors, but the visitor still stands in the
  // grounds, so the press ends in a notice and an empty route.
  TakeMeThere("Library");
  Play(R"(until "Routes start inside the building. Please go in and try again."
          expect route []
          tap Close
          wait 1)");
  EXPECT_FALSE(Sees("Not Indoors") || Sees("ExitButtonAction"));
  EXPECT_TRUE(Sees("NavigateMeToButton"));
}

// A visitor in the grounds asks for a route from a floor, on either device.
struct NotIndoors : MapOverlay, testing::WithParamInterface<host::DeviceKind> {
  void SetUp() override {
    // Has to be set before the base SetUp, which starts the app on the chosen device.
    options.device = GetParam();
    MapOverlay::SetUp();
  }
};

TEST_P(NotIndoors, LeavesTheMapAtRestOnTheFloorItShowed) {
  Play(R"(device location 42.44991 -73.25049 -100000
          device permission granted
          wait 4)");
  ShowFloor(0);
  TakeMeThere("Library");
  Play(R"(until "Routes start inside the building. Please go in and try again."
          tap Close)");
  int frames_moving = 0;
  visitor->after_frame = [&] {
    // Adds one for a frame in which the floor selector is on, the camera is in transition or
    // another floor than 0 is current. Looking at each frame also catches a movement that ends
    // where it began, which a check after the six seconds would miss.
    frames_moving += FloorManager::FloorSelectorEnabled ||
                     Tarvelon_Camera::Instance->isAnimatingTransition ||
                     FloorManager::Instance->currentFloor != 0;
    return true;
  };
  Play("wait 6");
  // The hook refers to this test's local counter, so it is taken off before the counter goes out
  // of scope.
  visitor->after_frame = nullptr;
  EXPECT_EQ(frames_moving, 0);
  // The gallery's sheet is still there to choose another work or close it.
  EXPECT_TRUE(Sees("NavigateMeToButton"));
  EXPECT_FALSE(Tarvelon_Camera::Instance->isFollowMeModeActive);
}

// Each test runs once per device, with Phone or Tablet at the end of its name.
INSTANTIATE_TEST_SUITE_P(BothDevices, NotIndoors,
                         testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet),
                         [](const auto& info) {
                           return info.param == host::DeviceKind::kPhone ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace guide
