/*
 * Checks that the map keeps the visitor in the middle, seen from straight above, while their
 * position, heading and floor change, and that entering or leaving this mode at awkward moments
 * ends in a consistent state. Tests set readings on a simulated device; location services and the
 * marker take them over at intervals, and the camera and the floors follow. Because of that delay,
 * a test either waits some seconds or watches until the new reading has arrived. Parameterised
 * tests place a tap or a reading at chosen moments of a flight, and the button's images must agree
 * with the camera's mode.
 */
#include "device/location_services_manager.h"
#include "map/labels/label_room.h"
#include "map/labels/user_annotation.h"
#include "map/map_controls.h"
#include "model/mobile_map_interface.h"
#include "screens/mapoverlay/map_overlay_screen.h"
#include "screens/nearby/zone_carousel.h"
#include "support/map_test.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

struct FollowMe : support::MapTest {
  void SetUp() override {
    ReachTheMap();
    // Permission comes first, and the wait gives the marker time to take a reading, since the mode
    // needs a visitor to follow. Each test then starts above the visitor, looking down.
    device().permission = host::Permission::kGranted;
    Play("wait 6");
    camera().enableFollowMeMode();
    ASSERT_TRUE(visitor->WaitFor([] { return Tarvelon_Camera::isTopDown; }));
  }
  static Vec2 Visitor() { return OnScreen(UserAnnotation::Instance->node().position()); }
};

// A case of `T`, on the phone or on the tablet.
template <class T>
struct FollowMeOnEitherDevice : FollowMe,
                                testing::WithParamInterface<std::tuple<T, host::DeviceKind>> {
  void SetUp() override {
    // The device has to be chosen before the base fixture reaches the map. GetParam needs this->
    // because its class depends on the template's type.
    options.device = std::get<1>(this->GetParam());
    FollowMe::SetUp();
  }
};

// Both images have to agree: with both or neither shown the result is false, so a false alone does
// not prove that the button shows the mode as off.
bool ButtonShowsFollowing() {
  const Node& button = UIMapOverlayScreen::Instance->FollowMeUIButton->node();
  return button.Find("Active")->Require<Image>().enabled() &&
         !button.Find("Inactive")->Require<Image>().enabled();
}

TEST_F(FollowMe, PutsWhatLiesAheadAtTheTopOfTheScreenAtEveryHeading) {
  for (int heading = 0; heading < 360; heading += 45) {
    device().heading = heading;
    Play("wait 3");
    const Vec3 here = UserAnnotation::Instance->node().position();
    const Vec2 place = labels().GPSFromWorldPos(here);
    // Far enough for the steps of single-precision coordinates not to matter.
    const float radians = glm::radians<float>(heading), degrees = 0.002f;
    // A degree of longitude is shorter than one of latitude by the cosine of the latitude, so the
    // eastward step is divided by it: at 42.45 degrees, due east, 0.002 becomes about 0.0027.
    // Without this, diagonal headings would point the wrong way.
    const Vec3 ahead = labels().plotGPSPoint(
        place.x + degrees * std::cos(radians),
        place.y + degrees * std::sin(radians) / std::cos(glm::radians(place.x)), true);
    // The marker's own height replaces that of the point, as a point higher or lower would be
    // shifted by perspective. Up the screen is (0, -1) in points.
    const Vec2 toward = glm::normalize(OnScreen({ahead.x, here.y, ahead.z}) - Visitor());
    EXPECT_LT(glm::distance(toward, Vec2(0, -1)), 0.03f) << heading;
    EXPECT_LT(glm::distance(Visitor(), kMiddle), 1);
  }
}

TEST_F(FollowMe, GoesUpstairsAndOutdoorsWithTheVisitorButNotToAFloorThatTheModelLacks) {
  for (const int floor : {1, 7, 2, kNoFloor, 0}) {
    // Floor 7 is not in the model: the map stays where the last turn left it, on floor 1, and the
    // marker is not drawn. The value is taken before the new reading goes out, as afterwards it
    // could already have changed.
    const int expected = floor == 7 ? floors().currentFloor : floor;
    device().location.floor = floor;
    Play("wait 10");
    EXPECT_EQ(floors().currentFloor, expected) << floor;
    EXPECT_TRUE(camera().isFollowMeModeActive) << floor;
    EXPECT_NEAR(camera().node().euler_angles().x, 90, 0.5) << floor;
    EXPECT_EQ(Shown("visitor").size(), floor == 7 ? 0u : 1u) << floor;
  }
}

TEST_F(FollowMe, ARouteShowsItsPartOnTheVisitorsFloorAboveTheCards) {
  WayfindingLogic& routes = *WayfindingLogic::Instance;
  const auto pois = MobileMapInterface::Instance->GetAllPOIs();
  // The goal is on floor 1 while the visitor is on 0, so the route crosses floors and only a part
  // of it lies on the floor in view.
  routes.NavigateToPoint(*std::ranges::find(pois, 1, &QvxPointOfInterest::FloorNumber));
  Play("wait 1");
  const Box2 free = UINearbyArtworkScreen::Instance->FreeView();
  const float floor_height = floors().GetFloorGroup(0)->WalkingHeight();
  int shown = 0;
  for (const WayfindingPoint& point : routes.currentPath) {
    if (point.floor != 0) continue;
    const Vec3 place{point.position.x, floor_height, point.position.z};
    EXPECT_TRUE(free.Contains(Camera::Main()->WorldToScreenPoint(place))) << NameOf(point.type);
    ++shown;
  }
  // Guards against an empty check: a route without points on this floor would pass the loop.
  EXPECT_GE(shown, 2);
}

TEST_F(FollowMe, StepsStraightOutToTheGroundsAndStraightInToTheFloor) {
  const std::tuple<double, double, int> readings[] = {{42.44991, -73.25049, kNoFloor},
                                                      {42.45, -73.25, 0}};
  for (const auto& [latitude, longitude, floor] : readings) {
    SCOPED_TRACE(floor);
    bool spread = false;
    device().location = {latitude, longitude, floor};
    ASSERT_TRUE(visitor->WaitFor([&] {
      // Looked at throughout the wait, as passing briefly through the spread floors would leave no
      // trace in the final state.
      spread |= floors().currentFloor == FloorManager::NO_FLOOR_FLOOR_MANAGER_VISIBLE;
      return floors().currentFloor == floor && camera().isFollowMeModeActive &&
             !camera().isAnimatingTransition;
    }));
    EXPECT_FALSE(spread);
    EXPECT_EQ(Shown("visitor").size(), 1u);
    // It would pass through the camera above the visitor.
    const RoofEntity& roof = *floors().roofEntity;
    EXPECT_EQ(roof.node().position(), roof.targetPosition);
  }
}

// Followed out into the forecourt and back in through the Entrance Hall, wherever the reading
// lands inside, on either device.
struct ComingBackIn : FollowMeOnEitherDevice<double> {};

TEST_P(ComingBackIn, KeepsFollowingThroughTheDoor) {
  const double longitude = std::get<0>(GetParam());
  Play("device location 42.44991 -73.25049 -100000\nwait 8\nexpect floor -100000 0");
  ASSERT_TRUE(camera().isFollowMeModeActive);
  // The first reading indoors lands at a different longitude for each case, and the next one at
  // -73.25 for all. The mode, the view straight down and the button have to survive both.
  device().location = {42.45, longitude, 0};
  Play("wait 8\nexpect floor 0 0");
  device().location = {42.45, -73.25, 0};
  Play("wait 5");
  EXPECT_TRUE(camera().isFollowMeModeActive);
  EXPECT_NEAR(camera().node().forward().y, -1, 1e-3);
  const Vec2 pixel =
      Camera::Main()->WorldToScreenPoint(UserAnnotation::Instance->node().position());
  EXPECT_LT(glm::distance(pixel, Screen().size() * 0.5f), 4);
  EXPECT_TRUE(ButtonShowsFollowing());
}

INSTANTIATE_TEST_SUITE_P(Doorways, ComingBackIn,
                         testing::Combine(testing::Values(-73.25023, -73.2502, -73.2501, -73.25),
                                          testing::Values(host::DeviceKind::kPhone,
                                                          host::DeviceKind::kTablet)),
                         [](const auto& info) {
                           const bool phone = std::get<1>(info.param) == host::DeviceKind::kPhone;
                           // Test names allow only letters, digits and underscores, so the minus
                           // sign and the decimal point have to go: -73.2501 becomes about
                           // 7325010.
                           return fmt::format("At{}{}",
                                              static_cast<int>(-std::get<0>(info.param) * 1e5),
                                              phone ? "OnPhone" : "OnTablet");
                         });

// One reading about 1 km north, outdoors, amid readings in the Entrance Hall; with and without a
// route, on either device.
struct AStrayReading : FollowMeOnEitherDevice<bool> {};

TEST_P(AStrayReading, LeavesTheMapFollowingTheVisitorOnTheirFloor) {
  constexpr double kStrayLatitude = 42.459;
  const bool routed = std::get<0>(GetParam());
  WayfindingLogic& routes = *WayfindingLogic::Instance;
  if (routed) {
    const auto pois = MobileMapInterface::Instance->GetAllPOIs();
    routes.NavigateToPoint(*std::ranges::find(pois, 1, &QvxPointOfInterest::FloorNumber));
    Play("wait 3");
    ASSERT_TRUE(routes.HasPath);
  }
  const auto visitor_in_view = [] {
    return floors().currentFloor == 0 && camera().isFollowMeModeActive &&
           Shown("visitor").size() == 1;
  };
  ASSERT_TRUE(visitor_in_view());
  device().location = {kStrayLatitude, -73.25, kNoFloor};
  int frames_astray = 0;
  // Runs after each frame and counts those in which the visitor is out of view, so a short jump to
  // the stray place and back is caught too.
  visitor->after_frame = [&] {
    frames_astray += !visitor_in_view();
    return true;
  };
  // Until the marker has taken it: location services keep the reading that it last asked for.
  ASSERT_TRUE(visitor->WaitFor(
      [] { return LocationServicesManager::Instance->lastPosition.x > kStrayLatitude - 1e-4; }));
  // Set right only now, or the stray reading could come and go between two polls unseen. The
  // margin of 0.0001 above is small beside the 0.009 degrees that part the two latitudes.
  device().location = {42.45, -73.25, 0};
  Play("wait 8");
  // The hook refers to locals of this test and has done its count, so it is taken out before the
  // visitor really leaves.
  visitor->after_frame = nullptr;
  EXPECT_EQ(frames_astray, 0);
  EXPECT_TRUE(visitor_in_view());
  EXPECT_EQ(routes.HasPath, routed);
  EXPECT_NEAR(camera().node().forward().y, -1, 1e-3);

  // A visitor who does leave is no longer shown once a second reading agrees.
  device().location = {kStrayLatitude, -73.25, kNoFloor};
  Play("wait 6");
  EXPECT_THAT(Shown("visitor"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Visits, AStrayReading,
                         testing::Combine(testing::Bool(),
                                          testing::Values(host::DeviceKind::kPhone,
                                                          host::DeviceKind::kTablet)),
                         [](const auto& info) {
                           const bool phone = std::get<1>(info.param) == host::DeviceKind::kPhone;
                           return fmt::format("{}{}", std::get<0>(info.param) ? "OnARoute" : "Free",
                                              phone ? "OnPhone" : "OnTablet");
                         });

// Follow-me pressed this long after Locate On Map, while the camera flies up to the gallery or
// frames it, on either device.
struct FollowMeAfterLocate : FollowMeOnEitherDevice<float> {};

TEST_P(FollowMeAfterLocate, FollowsTheVisitorWithNoOtherFloorsGalleryOpen) {
  Play("tap \"What To See\"\nuntil \"SPECIAL EXHIBITIONS\"\nwait 1\ntap \"After Dark\"\nwait 1");
  // The gallery lies on another floor than the visitor. The press overtakes the flight to it, and
  // the newest wish has to win: the visitor's floor, no open gallery and no cards.
  Play(fmt::format("tap \"Locate On Map\"\nwait {}\ntap FollowMeUIButton\nwait 8",
                   std::get<0>(GetParam())));
  EXPECT_TRUE(camera().isFollowMeModeActive);
  EXPECT_EQ(floors().currentFloor, 0);
  EXPECT_FALSE(UINearbyArtworkScreen::Instance->bEnabled);
  EXPECT_EQ(ZoneLabel::ActivatedZone, nullptr);
  EXPECT_FALSE(Sees("Swipe to view works in this gallery"));
  EXPECT_TRUE(Sees("FollowMeUIButton"));
  EXPECT_TRUE(Sees("BackButton"));
}

INSTANTIATE_TEST_SUITE_P(Moments, FollowMeAfterLocate,
                         testing::Combine(testing::Values(0.2f, 0.6f, 1.0f, 1.4f),
                                          testing::Values(host::DeviceKind::kPhone,
                                                          host::DeviceKind::kTablet)),
                         [](const auto& info) {
                           const bool phone = std::get<1>(info.param) == host::DeviceKind::kPhone;
                           // Given in tenths of a second, which makes whole numbers of all four: a
                           // decimal point is not allowed in a test name.
                           return fmt::format("At{}{}", std::get<0>(info.param) * 10,
                                              phone ? "OnPhone" : "OnTablet");
                         });

// A visitor walks from gallery to gallery of a floor, a reading every two seconds, on either
// device; the map that follows them never comes to rest.
struct Walking : FollowMeOnEitherDevice<int> {};

TEST_P(Walking, NamesEveryGalleryInViewOnTheWay) {
  const int floor = std::get<0>(GetParam());
  std::vector<Vec3> stops;
  for (const ZoneLabel* zone : labels().zoneList) {
    if (zone && zone->Floor == floor) stops.push_back(zone->node().position());
  }
  ASSERT_GE(stops.size(), 3u);
  // A step at a walking pace, in scene units.
  constexpr float kStep = 10;
  const Box2 screen{Vec2(0), Screen().size()};
  int seen = 0;
  for (size_t leg = 1; leg < stops.size(); ++leg) {
    const Vec3 from = stops[leg - 1], to = stops[leg];
    // A leg of 34 units takes 3 steps of a little over 11, the last of which ends on the gallery
    // itself. Two galleries less than 10 apart still get one step, which also keeps the division
    // below from meeting zero.
    const int steps = std::max(1, static_cast<int>(glm::distance(from, to) / kStep));
    for (int step = 1; step <= steps; ++step) {
      const Vec2 place = labels().GPSFromWorldPos(glm::mix(from, to, float(step) / steps));
      device().location = {place.x, place.y, floor};
      // Halfway through the glide to the reading, with the map on its way too.
      ASSERT_TRUE(visitor->WaitFor([&] {
        // Waiting for the reading itself, not for a fixed time, keeps the second that follows at
        // the middle of the glide whatever the phase of the polling.
        const Vec2 taken = LocationServicesManager::Instance->lastPosition;
        return std::abs(taken.x - place.x) < 1e-6 && std::abs(taken.y - place.y) < 1e-6;
      }));
      Play("wait 1");
      ASSERT_TRUE(camera().isFollowMeModeActive);
      for (const LabelObstacles::Gallery& gallery : ObstaclesOnScreen().galleries) {
        // One whose bubble stands whole, clear of the screen's edges and the buttons, has room
        // for its name.
        const ZoneLabel& label = *gallery.label;
        const bool in_view = gallery.bubble && label.destinationBubbleScale > 0 &&
                             label.currentBubbleScale > 0.9f * label.destinationBubbleScale &&
                             screen.Contains(gallery.bubble->min) &&
                             screen.Contains(gallery.bubble->max) &&
                             !OverlapsAny(*gallery.bubble, ControlsOnScreen());
        // Bubbles still growing, cut off by an edge or behind a button are left out, as a missing
        // name is allowed there.
        if (!in_view) continue;
        ++seen;
        // Whole, as at rest.
        EXPECT_TRUE(gallery.caption && screen.Contains(gallery.caption->min) &&
                    screen.Contains(gallery.caption->max))
            << label.title << " at step " << step << " of leg " << leg;
      }
    }
  }
  // Without this, a walk on which no bubble ever qualified would pass.
  EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Floors, Walking,
                         testing::Combine(testing::Values(0, 1),
                                          testing::Values(host::DeviceKind::kPhone,
                                                          host::DeviceKind::kTablet)),
                         [](const auto& info) {
                           const bool phone = std::get<1>(info.param) == host::DeviceKind::kPhone;
                           return fmt::format("OnFloor{}{}", std::get<0>(info.param),
                                              phone ? "OnPhone" : "OnTablet");
                         });

TEST_F(FollowMe, TheButtonShowsItOffHoweverItEnds) {
  const std::pair<std::string_view, std::function<void()>> endings[] = {
      {"quietly, as at a door", [] { camera().DisableFollowMeMode(false); }},
      {"by a pan", [this] { visitor->Drag(kMiddle, kMiddle + Vec2(40, 0), 0.2f); }},
      {"by the floors spreading", [] { floors().ToggleFloorSelector(); }},
  };
  for (const auto& [how, end] : endings) {
    SCOPED_TRACE(how);
    ASSERT_TRUE(ButtonShowsFollowing());
    end();
    Play("wait 3");
    EXPECT_FALSE(camera().isFollowMeModeActive);
    EXPECT_FALSE(ButtonShowsFollowing());
    // The ending that spreads the floors leaves them so. Back folds them away before the mode is
    // asked for again, and the next turn starts with the button on.
    if (FloorManager::FloorSelectorEnabled) Play("tap BackButton\nwait 4");
    camera().enableFollowMeMode();
    ASSERT_TRUE(visitor->WaitFor([] { return Tarvelon_Camera::Instance->isFollowMeModeActive; }));
  }
}

// The marker polls every 2 s; the reading upstairs is taken this long into the 1.6 s flight.
struct ReadingDuringTheFlight : FollowMe, testing::WithParamInterface<float> {};

TEST_P(ReadingDuringTheFlight, LeavesTheFloorsTrueToTheVisitor) {
  device().location = {42.45, -73.24999, 0};
  ASSERT_TRUE(
      visitor->WaitFor([] { return UserAnnotation::Instance->waypoint->Longitude > -73.25; }));
  // The small shift to the east is a signal: its arrival in the marker tells when a poll took
  // place, and the next comes 2 s later. Waiting 2 - 0.5 = 1.5 s and then starting the flight puts
  // that poll 0.5 s into it.
  visitor->Do(fmt::format("wait {}", 2 - GetParam()));
  floors().ToggleFloorSelector();
  device().location = {42.450031, -73.249977, 1};
  Play("wait 8");
  // Either outcome is right, as the reading may win over the flight or lose to it; what must not
  // happen is a mixture, such as a spread stack seen from straight above. A forward y above -0.95
  // means that the camera has tilted away from the vertical.
  const bool followed_up = camera().isFollowMeModeActive && floors().currentFloor == 1;
  const bool spread = floors().currentFloor == FloorManager::NO_FLOOR_FLOOR_MANAGER_VISIBLE &&
                      !camera().isFollowMeModeActive && camera().node().forward().y > -0.95f;
  EXPECT_TRUE(followed_up || spread) << floors().currentFloor;
  EXPECT_FALSE(Sees("GROUND FLOOR: YOU ARE HERE"));
  EXPECT_EQ(ButtonShowsFollowing(), camera().isFollowMeModeActive);
}

INSTANTIATE_TEST_SUITE_P(Moments, ReadingDuringTheFlight, testing::Values(0.1f, 0.5f, 0.9f, 1.3f),
                         [](const auto& info) { return fmt::format("{}", info.param * 10); });

// The floors are somewhere between the visitor's floor and spread for about 3 s after Back; the
// newest press wins.
struct FollowMeAfterBack : FollowMe, testing::WithParamInterface<float> {};

TEST_P(FollowMeAfterBack, IsDoneOnceTheFloorsLand) {
  Play(fmt::format("tap BackButton\nwait {}\ntap FollowMeUIButton\nwait 8", GetParam()));
  EXPECT_TRUE(camera().isFollowMeModeActive);
  EXPECT_EQ(floors().currentFloor, 0);
  EXPECT_TRUE(ButtonShowsFollowing());
}

INSTANTIATE_TEST_SUITE_P(Moments, FollowMeAfterBack, testing::Values(0.2f, 1, 2, 3),
                         [](const auto& info) { return fmt::format("{}", info.param * 10); });

// Follow-me from the grounds flies to the spread floors, isolates the visitor's floor and tilts;
// Back at any moment of it ends with the floors at rest.
struct BackDuringFollowMesFlight : support::MapTest, testing::WithParamInterface<float> {};

TEST_P(BackDuringFollowMesFlight, EndsSpreadOrOutdoors) {
  device().permission = host::Permission::kGranted;
  Play("wait 6\ntap FollowMeUIButton");
  visitor->Do(fmt::format("wait {}", GetParam()));
  // The button need not be there at each of these moments; without it the flight runs to its end,
  // which the last of the outcomes below allows for.
  if (Sees("BackButton")) Play("tap BackButton");
  Play("wait 10");
  EXPECT_FALSE(camera().isAnimatingTransition);
  const int floor = floors().currentFloor;
  const bool at_rest =
      floor == kNoFloor || (floor == FloorManager::NO_FLOOR_FLOOR_MANAGER_VISIBLE &&
                            FloorManager::FloorSelectorIsReadyAndEnabled());
  const bool followed = camera().isFollowMeModeActive && floor == UserAnnotation::Instance->Floor;
  EXPECT_TRUE(at_rest || followed) << floor;
  EXPECT_EQ(ButtonShowsFollowing(), camera().isFollowMeModeActive);
  // Outdoors the visitor indoors is not drawn, but the galleries are named.
  EXPECT_FALSE(Shown(floor == kNoFloor ? "zone" : "visitor").empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, BackDuringFollowMesFlight,
                         testing::Values(1.7f, 2.1f, 2.5f, 2.9f, 3.3f),
                         [](const auto& info) { return fmt::format("{}", info.param * 10); });

// During a route, Back spreads the floors and the visitor climbs; the reading upstairs reaches the
// marker only once follow-me has isolated the floor it still knows, at some moment of the entry.
struct UpstairsDuringARoute : support::MapTest, testing::WithParamInterface<float> {};

TEST_P(UpstairsDuringARoute, FollowMeEndsOnTheVisitorsFloor) {
  device().permission = host::Permission::kGranted;
  Play("wait 6");
  ShowFloor(0);
  // Each line is one command, and each until holds the script back until what the next tap needs
  // has appeared. The last line moves the visitor slightly, to tell below when a poll has taken
  // place.
  Play(R"(tap Library
          until ZonePage
          tap ZonePage
          until NavigateMeToButton
          wait 1
          tap NavigateMeToButton
          wait 4
          device location 42.45 -73.24999 0)");
  ASSERT_TRUE(
      visitor->WaitFor([] { return UserAnnotation::Instance->waypoint->Longitude > -73.25; }));
  Play("tap BackButton\nwait 2\ndevice location 42.45 -73.25 1");
  visitor->Do(fmt::format("wait {}", GetParam()));
  Play("tap FollowMeUIButton\nwait 10");
  // The second reading moves the visitor by a hair on the same floor, so the state must also hold
  // once the entry is over and a further reading comes in.
  for (const double longitude : {-73.25, -73.25004}) {
    device().location = {42.45, longitude, 1};
    Play("wait 5");
    EXPECT_TRUE(camera().isFollowMeModeActive);
    EXPECT_EQ(floors().currentFloor, 1);
    EXPECT_EQ(Shown("visitor").size(), 1u);
    EXPECT_EQ(WayfindingLogic::Instance->CurrentRenderer->node().name(), "Floor 1");
  }
}

// Hundredths this time: 2.25 in tenths would leave a decimal point in the name.
INSTANTIATE_TEST_SUITE_P(Moments, UpstairsDuringARoute, testing::Values(2.25f, 2.5f, 2.75f, 3.0f),
                         [](const auto& info) { return fmt::format("{}", info.param * 100); });

TEST_F(FollowMe, RefusedForAFloorThatTheModelLacksItLeavesTheTopDownViewAndTheButtonFree) {
  camera().detatchFromFollowMeMode();
  device().location.floor = 7;
  Play("wait 3\ntap FollowMeUIButton\nwait 3");
  EXPECT_FALSE(Tarvelon_Camera::isTopDown || camera().isFollowMeModeActive);
  EXPECT_FALSE(ButtonShowsFollowing());
  Play("tap FollowMeUIButton\nwait 3");
  // The second refusal must leave nothing pending, as the press after it, with the visitor back on
  // floor 0, has to work.
  EXPECT_FALSE(UserAnnotation::Instance->followMeAnimating);
  device().location.floor = 0;
  Play("wait 3\ntap FollowMeUIButton\nwait 4");
  EXPECT_TRUE(camera().isFollowMeModeActive);
  EXPECT_TRUE(ButtonShowsFollowing());
}

TEST_F(FollowMe, EndsWithAPanAndWithTheSelectorWhichKeepsItsOwnAim) {
  visitor->Drag(kMiddle, kMiddle + Vec2(40, 0), 0.2f);
  Play("wait 0.6");
  EXPECT_FALSE(camera().isFollowMeModeActive);
  EXPECT_NEAR(camera().node().euler_angles().x, Tarvelon_Camera::INDOORS_X_ANGLE, 0.5);

  camera().enableFollowMeMode();
  // The second request falls into the first one's tilt. The view has to end exactly downwards, not
  // short of it or beyond.
  Play("wait 0.2");
  camera().enableFollowMeMode();
  Play("wait 1");
  EXPECT_NEAR(camera().node().forward().y, -1, 1e-4) << "asked twice, it still tilts once";

  floors().ToggleFloorSelector();
  Play("wait 3");
  EXPECT_FALSE(camera().isFollowMeModeActive);
  // With the mode over, the middle belongs to the floor's look-at point instead of the marker,
  // which is still drawn.
  EXPECT_LT(glm::distance(OnScreen(floors().GetFloorGroup(0)->FloorLookAt->position()), kMiddle),
            1);
  EXPECT_EQ(Shown("visitor").size(), 1u);
}

// Locate On Map, from What To See and from the Directory, and the facade that the screens use.
TEST_F(FollowMe, EveryWayOfShowingAPlaceLeavesFollowMeAndCentresItAboveTheCards) {
  const auto titled = [](const auto& list, std::string_view title) {
    return *std::ranges::find_if(list, [&](const auto& label) { return label->title == title; });
  };
  const Handle<ZoneLabel> gallery = titled(labels().zoneList, "After Dark");
  const Handle<POILabel> work = titled(labels().poiList, "Golden Evening on the Lake");
  const Vec2 spot = labels().GPSFromWorldPos({40, 0, -20});
  // The place is a function because the floors may still move after the request; calling it after
  // the wait gives the position at rest. The first two cases leave out the last member and so
  // count on the cards.
  struct Case {
    std::string_view what;
    int floor;
    std::function<void()> ask;
    std::function<Vec3()> place;
    // The facade's caller, the location step, has no cards over the map.
    bool above_the_cards = true;
  };
  const Case cases[] = {
      {"gallery", gallery->Floor, [&] { labels().CenterOnZone(gallery->Id); },
       [&] { return gallery->node().position(); }},
      {"work", work->Floor, [&] { labels().CenterOnPOI(std::to_string(work->poi_id)); },
       [&] { return work->node().position(); }},
      {"point", 1,
       [&] { IMapControls::Instance->centerOnPoint(spot.x, spot.y, 1, "", false, nullptr); },
       [&] { return labels().plotGPSPoint(spot.x, spot.y, true); }, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    each.ask();
    Play("wait 5");
    EXPECT_FALSE(camera().isFollowMeModeActive);
    EXPECT_EQ(floors().currentFloor, each.floor);
    const Vec2 pixel = Camera::Main()->WorldToScreenPoint(each.place());
    const Box2 free = each.above_the_cards ? UINearbyArtworkScreen::Instance->FreeView()
                                           : Box2{{0, 0}, Screen().size()};
    // The aim is the middle of what the cards leave free, not of the screen; a miss of up to an
    // eighth of its height passes.
    EXPECT_LT(glm::distance(pixel, free.center()), free.size().y / 8);
    ZoneLabel::DeactivateAllZones();
    // Each case needs the mode on when it asks, or finding it off afterwards would prove nothing.
    camera().resumeFollowMeMode();
    ASSERT_TRUE(visitor->WaitFor([] { return Tarvelon_Camera::Instance->isFollowMeModeActive; }));
  }
}

TEST_F(FollowMe, HoldsItsFloorForEightSecondsAfterTheBackground) {
  Play("device background on\nwait 1\ndevice background off");
  device().location.floor = 1;
  // With a poll every 2 s, floor 1 has been on offer several times by then, so a marker still on 0
  // is being held back; one second later, at 8.5 s, the hold is over.
  Play("wait 7.5");
  EXPECT_EQ(UserAnnotation::Instance->Floor, 0);
  Play("wait 1");
  EXPECT_EQ(UserAnnotation::Instance->Floor, 1);
}

}  // namespace
}  // namespace guide
