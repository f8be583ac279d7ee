/*
 * Checks routes through a sample venue: their turns, floor changes, announced instructions and the
 * moments at which they are renewed. The fixture brings the app to the map, collects the
 * navigation instructions in said and places the visitor at the device's location. Tests then call
 * NavigateToPoint, move the visitor with StandAt or Read, and compare currentPath and said. A new
 * route replaces currentPath, so positions needed later are copied out of it first.
 */
#include "core/messenger.h"
#include "engine/physics/collider.h"
#include "map/labels/user_annotation.h"
#include "model/mobile_map_interface.h"
#include "support/map_test.h"
#include "support/venue_copy.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

using enum PathType;
using testing::ElementsAre;

TEST(Routes, NameTheirTurnsByAngle) {
  // The pairs fix the limits from both sides: 70 degrees is still a walk and 80 a turn, while 110
  // already counts as turning round. A positive angle is to the right.
  const std::pair<float, PathType> cases[] = {
      {70, Walk}, {80, Right}, {-80, Left}, {110, Turn_Around}, {-170, Turn_Around}};
  for (const auto& [degrees, type] : cases) {
    // The second leg is the first one rotated at the corner, so the turn at route[1] is exactly
    // the given angle.
    const Vec3 corner = kForward * 10.0f;
    const Route route = BuildRoute(
        {{kZero}, {corner}, {corner + AngleAxis(degrees, kUp) * corner}}, [](float) { return 0; },
        FloorTraversal::Stairs);
    EXPECT_EQ(route[1].type, type) << degrees;
  }
}

struct Wayfinding : support::MapTest {
  void SetUp() override {
    ReachTheMap();
    ShowFloor(0);
    Messenger<std::string>::AddListener(
        MessengerMessageType::NavigationInstruction,
        {&routes(), [this](std::string text) { said.push_back(text); }});
    StandAt(labels().plotGPSPoint(device().location.latitude, device().location.longitude, true));
  }
  static WayfindingLogic& routes() { return *WayfindingLogic::Instance; }
  static void StandAt(Vec3 position) { routes().node().SetPosition(position); }
  // A reading that the marker has taken, with the floor that the positioning names.
  static void Read(Vec3 reading, int floor) {
    // All three have to be in place before UpdateNavigation, which is called by hand here so that
    // the test chooses the moment.
    UserAnnotation::Instance->CurrentGPSPosition = reading;
    StandAt(reading);
    routes().Floor = floor;
    routes().UpdateNavigation();
  }
  // Clockwise from north, as the compass gives it.
  static float Bearing(Vec3 from, Vec3 to) {
    // Coordinates hold the latitude in x and the longitude in y. A degree of longitude shrinks
    // with the cosine of the latitude, so the eastward difference is scaled before the angle is
    // taken. Adding 360 turns -90 into 270.
    const Vec2 start = labels().GPSFromWorldPos(from), end = labels().GPSFromWorldPos(to);
    const float degrees = glm::degrees(
        std::atan2((end.y - start.y) * std::cos(glm::radians(start.x)), end.x - start.x));
    return std::fmod(degrees + 360, 360.0f);
  }
  static PoiPtr PoiOn(int floor) {
    const auto pois = MobileMapInterface::Instance->GetAllPOIs();
    // Requires at least one work on that floor, as the iterator is dereferenced at once.
    return *std::ranges::find(pois, floor, &QvxPointOfInterest::FloorNumber);
  }
  static std::vector<std::string> FloorChanges() {
    std::vector<std::string> changes;
    for (const WayfindingPoint& point : routes().currentPath) {
      // EnteredAt has a value just for the points where a floor link is entered, so the result
      // lists each link with the floor it is taken from.
      if (EnteredAt(point.type))
        changes.push_back(fmt::format("{} {}", NameOf(point.type), point.floor));
    }
    return changes;
  }

  std::vector<std::string> said;
};

TEST_F(Wayfinding, OffersToReachExactlyTheArtworksThatItReachesWithoutCrossingAWall) {
  ShowFloor(kNoFloor);
  int reached = 0, unreached = 0;
  for (const PoiPtr& poi : MobileMapInterface::Instance->GetAllPOIs()) {
    routes().NavigateToPoint(poi);
    const Route& route = routes().currentPath;
    const Vec3 goal = labels().plotGPSPoint(poi->point->latitude, poi->point->longitude, true);
    // Arriving means ending on the work's floor within 4 units of it; the multiplication drops the
    // height from the distance.
    const bool arrives = route.size() >= 2 && route.back().floor == poi->FloorNumber() &&
                         glm::length((route.back().position - goal) * Vec3(1, 0, 1)) < 4;
    EXPECT_EQ(WayfindingLogic::CanReach(*poi), arrives) << poi->id;
    if (!arrives) {
      ++unreached;
      continue;
    }
    for (size_t i = 1; i < route.size(); ++i) {
      // A leg between floors runs along a link, so it is left out of the wall check.
      if (route[i].floor != route[i - 1].floor) continue;
      const Vec3 leg = route[i].position - route[i - 1].position;
      // The ray runs 3 units above the points, and a wall beyond the leg's end does not count.
      const auto wall =
          Raycast({route[i - 1].position + kUp * 3.0f, Normalized(leg)}, Layer("Wall"));
      EXPECT_TRUE(!wall || wall->distance > glm::length(leg)) << poi->id;
    }
    ++reached;
  }
  // Without these minimums the test would also pass if CanReach and the routes agreed on reaching
  // nothing.
  EXPECT_GE(reached, 40);
  // The grounds' works.
  EXPECT_GE(unreached, 3);
}

TEST_F(Wayfinding, NamesTheFloorsAndTheLinksThatItReallyTakes) {
  const PoiPtr upstairs = PoiOn(2);
  routes().NavigateToPoint(upstairs);
  EXPECT_THAT(FloorChanges(), ElementsAre("Enter_Stairs 0", "Enter_Stairs 1"));
  const Instructions instructions = routes().getPathInstructions();
  EXPECT_EQ(instructions.at(0).back().instruction, "Follow the stairs to the First Floor");
  EXPECT_EQ(instructions.at(2).back().instruction,
            "Arrive at " + upstairs->FirstTitle() + " on the Second Floor");

  // The escalator ends on the first floor.
  routes().setFloorTraversal(FloorTraversal::Escalator);
  routes().NavigateToPoint(upstairs);
  EXPECT_THAT(FloorChanges(),
              ElementsAre("Enter_Escalator 0", testing::Not(testing::HasSubstr("Escalator"))));
}

// The sample house without its stairs and escalator: only the lift goes up, through every floor.
struct LiftOnly : Wayfinding {
  void SetUp() override {
    for (const char* link : {"Stairs to 1", "Stairs to 2", "Escalator to 1"}) {
      venue.Node(link)["extras"].erase("components");
    }
    // The edited copy has to be in options before the base SetUp opens the map.
    options.venue = venue.Save();
    Wayfinding::SetUp();
  }
  support::VenueCopy venue{"venue"};
};

TEST_F(LiftOnly, ARideNamesTheFloorWhereItEnds) {
  const PoiPtr upstairs = PoiOn(2);
  routes().NavigateToPoint(upstairs);
  // Each stop that the lift passes is part of the ride.
  ASSERT_THAT(FloorChanges(), ElementsAre("Enter_Elevator 0", "Enter_Elevator 1"));
  EXPECT_EQ(routes().getPathInstructions().at(0).back().instruction,
            "Take the elevator to the Second Floor");
  EXPECT_THAT(said.back(), testing::EndsWith("Take the elevator to the Second Floor"));
}

TEST_F(LiftOnly, KeepsTheRideWhileTheReadingsNameAFloorItPassesUntilTheyNameItsEnd) {
  routes().NavigateToPoint(PoiOn(2));
  // A copy, since shaft and end must stay valid while the readings below may replace currentPath.
  const std::vector<WayfindingPoint> ride = routes().currentPath;
  const auto shaft = std::ranges::find(ride, Enter_Elevator, &WayfindingPoint::type);
  ASSERT_NE(shaft, ride.end());
  // The first point after the entries is where the lift is left: with entries on 0 and 1 it lies
  // on floor 2.
  const auto end = std::find_if_not(shaft, ride.end(), [](const WayfindingPoint& point) {
    return EnteredAt(point.type).has_value();
  });
  ASSERT_NE(end, ride.end());
  Read(shaft->position, shaft->floor);
  // Counted after the reading at the lift itself, so that whatever this one announces is not
  // mistaken for a repeat.
  const size_t announced = said.size();
  for (auto on_the_way = shaft; on_the_way != end; ++on_the_way) {
    Read(on_the_way->position, on_the_way->floor);
    EXPECT_EQ(said.back(), "Take the elevator to the Second Floor") << on_the_way->floor;
    EXPECT_EQ(said.size(), announced) << on_the_way->floor;
    EXPECT_EQ(routes().currentPath.size(), ride.size()) << on_the_way->floor;
  }
  Read(end->position, end->floor);
  ASSERT_GT(said.size(), announced);
  EXPECT_EQ(routes().currentPath[0].floor, end->floor);
}

TEST_F(Wayfinding, TheFacingHintIsTrueAtEveryHeading) {
  for (const int floor : {0, 1}) {
    routes().NavigateToPoint(PoiOn(floor));
    // The first leg's bearing, from coordinates alone.
    const Vec3 start = routes().currentPath[0].position;
    // The point's direction runs against the way to walk, hence the minus. The 1000 units keep the
    // angle accurate, as floats near -73 degrees step by about 0.0000076.
    const float bearing = Bearing(start, start - routes().currentPath[0].direction * 1000.0f);

    // Entry n is for a visitor who looks 45 * n degrees clockwise of the leg. At 2 they look 90
    // degrees too far right and must face left, at 6 it is the reverse, and at 1 and 7 the 45
    // degrees are too little for a hint.
    const char* const expected[] = {"",
                                    "",
                                    "Face left then ",
                                    "Face left then ",
                                    "Turn around then ",
                                    "Face right then ",
                                    "Face right then ",
                                    ""};
    for (int eighth = 0; eighth < 8; ++eighth) {
      device().heading = std::fmod(bearing + 45 * eighth + 360, 360.0f);
      routes().NavigateToPoint(PoiOn(floor));
      EXPECT_EQ(said.back(),
                expected[eighth] + routes().getPathInstructions().at(0).at(1).instruction)
          << eighth;
    }
  }
}

TEST_F(Wayfinding, AtTheFootOfTheStairsAnnouncesTheClimb) {
  routes().NavigateToPoint(PoiOn(1));
  const auto foot = std::ranges::find(routes().currentPath, Enter_Stairs, &WayfindingPoint::type);
  ASSERT_NE(foot, routes().currentPath.end());
  // foot has to be read before the next NavigateToPoint, which replaces the path it points into.
  StandAt(foot->position);
  routes().NavigateToPoint(PoiOn(1));
  // The only instruction of the ground floor is the climb itself.
  EXPECT_EQ(routes().currentPath[0].type, Enter_Stairs);
  EXPECT_EQ(routes().getPathInstructions().at(0).size(), 1u);
  EXPECT_THAT(said.back(), testing::EndsWith("Follow the stairs to the First Floor"));
}

TEST_F(Wayfinding, OnTheStairsTheHintFollowsTheHeadingAndTheLineLeadsOnUntilTheNextFloor) {
  routes().NavigateToPoint(PoiOn(1));
  const auto foot = std::ranges::find(routes().currentPath, Enter_Stairs, &WayfindingPoint::type);
  ASSERT_NE(foot, routes().currentPath.end());
  const Vec3 bottom = foot->position, top = std::next(foot)->position;

  // Up from the foot, and down from the top to the work where the route up began.
  for (const auto& [from, to, floor, target] :
       {std::tuple(bottom, top, 0, PoiOn(1)), std::tuple(top, bottom, 1, PoiOn(0))}) {
    StandAt(from);
    routes().Floor = floor;
    // Looking from the far end towards the near one turns the back to the flight, so the hint has
    // to appear. What follows it is the climb's own text.
    device().heading = Bearing(to, from);
    routes().NavigateToPoint(target);
    ASSERT_THAT(said.back(), testing::StartsWith("Turn around then Follow the stairs")) << floor;
    const std::string climb = said.back().substr(std::string("Turn around then ").size());

    device().heading = Bearing(from, to);
    for (const float along : {0.25f, 0.5f, 0.75f}) {
      const Vec3 here = Lerp(from, to, along);
      Read(here, floor);
      EXPECT_EQ(said.back(), climb) << floor << " " << along;
      EXPECT_EQ(std::ranges::count_if(
                    routes().currentPath,
                    [](const WayfindingPoint& point) { return EnteredAt(point.type).has_value(); }),
                1);
      // From the visitor on to the far end of the flight, not back to where it began.
      Play("wait 0.1");
      const std::vector<Vec3>& line = routes().CurrentRenderer->points;
      ASSERT_EQ(line.size(), 2u);
      EXPECT_LT(glm::distance(Vec2(line[0].x, line[0].z), Vec2(here.x, here.z)), 0.5f);
      EXPECT_LT(glm::distance(Vec2(line[1].x, line[1].z), Vec2(to.x, to.z)), 0.5f);
    }
    device().heading = Bearing(to, from);
    Read(Lerp(from, to, 0.75f), floor);
    EXPECT_EQ(said.back(), "Turn around then " + climb) << floor;

    // 1 - floor swaps 0 and 1, so the reading names the floor at the far end.
    Read(to, 1 - floor);
    EXPECT_EQ(routes().currentPath[0].floor, 1 - floor);
    EXPECT_FALSE(said.back().ends_with(climb));
  }
}

TEST_F(Wayfinding, OutdoorsSaysOnlyWhereTheRouteEndsAndRenewsItWhereverTheVisitorComesIn) {
  const PoiPtr upstairs = PoiOn(1);
  routes().NavigateToPoint(upstairs);
  const Vec3 door = routes().lastPos;
  const std::string arrival = "Arrive at " + upstairs->FirstTitle() + " on the First Floor";
  // 0.00005 degrees of longitude is about 4 metres here, so the second reading is a real step, yet
  // the words stay the same and are said once.
  for (const float east : {0.0f, 0.00005f}) {
    Read(labels().plotGPSPoint(42.44991f, -73.25049f + east, true), kNoFloor);
    EXPECT_EQ(said.back(), arrival);
  }
  EXPECT_EQ(std::ranges::count(said, arrival), 1);

  // Back in where they went out, nearer than a step that would renew it.
  const size_t announced = said.size();
  Read(door, 0);
  ASSERT_GT(said.size(), announced);
  EXPECT_NE(said.back(), arrival);
  EXPECT_EQ(routes().currentPath[0].floor, 0);
}

TEST_F(Wayfinding, ReroutesAfterThreeUnitsAndGivesTheLabelsBackAtTheEnd) {
  const auto zones = Shown("zone"), amenities = Shown("amenity");
  const Vec3 view = camera().node().position();
  Play("tap Library\nwait 1");
  routes().NavigateToPoint(PoiOn(1));
  Play("wait 1");
  EXPECT_EQ(drive::LabelsOnScreen().size(), Shown("route").size());
  EXPECT_EQ(routes().CurrentRenderer->node().name(), "Floor 0");

  const Vec3 start = routes().lastPos;
  // Both steps are measured from start, where the route was built: 2.9 units leave the one
  // announcement standing, 3.1 bring a second.
  for (const auto& [step, announcements] : {std::pair(2.9f, 1u), std::pair(3.1f, 2u)}) {
    StandAt(start + kForward * step);
    routes().UpdateNavigation();
    EXPECT_EQ(said.size(), announcements);
  }

  Messenger<bool>::Broadcast(MessengerMessageType::UIExitNavigation, true);
  // Opening the gallery brought the camera nearer.
  camera().node().SetPosition(view);
  Play("wait 1.5");
  EXPECT_EQ(Shown("zone"), zones);
  EXPECT_EQ(Shown("amenity"), amenities);
  EXPECT_EQ(drive::LabelsOnScreen().size(), zones.size() + amenities.size());
  EXPECT_EQ(routes().paths->child_count(), 0);
}

TEST_F(Wayfinding, ARerouteStartsAtTheNewReadingAndNotWhereTheMarkerGlidesFrom) {
  device().permission = host::Permission::kGranted;
  Play("wait 6");
  routes().NavigateToPoint(PoiOn(1));
  const size_t announced = said.size();
  device().location.latitude = 42.450016;
  device().location.longitude = -73.250122;
  // Stops as soon as there is a new announcement. A longer wait would let the marker finish its
  // glide, and the last check would fail.
  ASSERT_TRUE(visitor->WaitFor([&] { return said.size() > announced; }));
  const Vec3 reading = labels().plotGPSPoint(42.450016f, -73.250122f, true);
  const auto from_reading = [&](Vec3 point) {
    return glm::distance(Vec2(point.x, point.z), Vec2(reading.x, reading.z));
  };
  EXPECT_LT(from_reading(routes().lastPos), 1);
  EXPECT_GT(from_reading(routes().node().position()), 1) << "the route waited for the marker";
}

TEST_F(Wayfinding, SaysNothingWhereThereIsNoRoute) {
  // A route cannot begin without a floor, though one already begun goes on outdoors.
  routes().Floor = kNoFloor;
  EXPECT_FALSE(routes().NavigateToPoint(PoiOn(1)));
  EXPECT_FALSE(routes().IsInNavigationMode());
  routes().Floor = 0;
  // With a floor but a goal outside, navigation does start and there is just nothing to say.
  EXPECT_TRUE(routes().NavigateToPoint(PoiOn(kNoFloor)));
  EXPECT_TRUE(routes().IsInNavigationMode());
  EXPECT_THAT(said, testing::IsEmpty());
}

}  // namespace
}  // namespace guide
