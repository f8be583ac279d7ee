/*
 * Drives the map's labels as a visitor would, with taps, pinches and waits, and compares what is
 * then on screen, in the log or in the rendered pixels. Most tests bring up a floor, act, and wait
 * for the labels to settle before looking. The open zone, the works of each zone and the screens
 * are reached through static members, so the tests observe the same state that the map itself
 * changes. The last suite repeats one layout check on a phone and a tablet.
 */
#include <nlohmann/json.hpp>

#include "core/messenger.h"
#include "engine/scene/resources.h"
#include "engine/text/raster.h"
#include "map/labels/label_room.h"
#include "map/labels/markers.h"
#include "map/map_controls.h"
#include "map/poi_manager.h"
#include "model/guide_parser.h"
#include "model/mobile_map_interface.h"
#include "screens/nearby/zone_carousel.h"
#include "support/map_test.h"

namespace guide {
namespace {

using Labels = support::MapTest;
using testing::IsEmpty;
using testing::Not;

constexpr int kLibrary = 13;
constexpr int kFirstPoi = 111;

TEST_F(Labels, AnOpenZoneShowsItsArtworksAloneUntilItIsClosed) {
  ShowFloor(0);
  // Recorded before the tap, so that closing the zone can be checked against exactly what stood
  // there earlier.
  const auto zones = Shown("zone"), amenities = Shown("amenity");
  const Vec3 view = camera().node().position();
  EXPECT_THAT(Shown("poi"), IsEmpty());
  Play("tap Library\nwait 1.5");
  EXPECT_THAT(Shown("zone"), testing::ElementsAre("Library"));
  EXPECT_THAT(Shown("amenity"), IsEmpty());
  ASSERT_EQ(Shown("poi").size(), POILabel::ZoneToPoisMapping[kLibrary].size());
  for (const auto& poi : POILabel::ZoneToPoisMapping[kLibrary]) {
    // A work's label may stand a little aside from its waypoint, but by less than 1.4 units.
    EXPECT_LT(glm::distance(poi->node().position(), labels().plotGPSPoint(*poi->waypoint)), 1.4f);
  }

  // A tap on the zone that is already open closes it.
  ZoneLabel::ActivatedZone->onTap();
  // Opening the gallery brought the camera nearer.
  camera().node().SetPosition(view);
  Play("wait 1.5");
  EXPECT_THAT(Shown("poi"), IsEmpty());
  EXPECT_EQ(Shown("zone"), zones);
  EXPECT_EQ(Shown("amenity"), amenities);
}

TEST_F(Labels, KeepTheirSizeOnScreenAfterRestingThroughAZoom) {
  ShowFloor(0);
  const auto hall =
      std::ranges::find(labels().zoneList, "Entrance Hall", [](auto& zone) { return zone->title; });
  const Node& bubble = *(*hall)->zoneBubble;
  // Measures on screen from the bubble's centre to the point one local unit to its right, so both
  // the node's scale and the camera's distance count.
  const auto width = [&] {
    return glm::distance(OnScreen(bubble.ToWorld(kRight)), OnScreen(bubble.position()));
  };
  Play("wait 3");
  const float before = width();
  // The width is read right after the pinch with no further wait, so a label that has been at rest
  // for three seconds must still follow the zoom promptly.
  visitor->Pinch(OnScreen(bubble.position()), 2, 0.3f);
  EXPECT_NEAR(width(), before, 0.2);
  // 36 * 667 / 532 is about 45.1, so the resting width must lie between roughly 44.1 and 46.1.
  EXPECT_NEAR(before, 36 * 667 / 532.0, 1);
}

TEST_F(Labels, ComeBackAfterTwoHidesAndLearnThatTheirZoneWasClosed) {
  ShowFloor(0);
  const auto zones = Shown("zone");
  const Vec3 view = camera().node().position();
  Play("tap Library\nwait 1");
  // Hiding is not counted: after two hides, a single show has to bring the labels back.
  for (int i = 0; i < 2; ++i)
    Messenger<bool>::Broadcast(MessengerMessageType::HideAllMapIcons, true);
  // While the icons are hidden, the main camera's far plane is drawn in to 1.
  EXPECT_EQ(Camera::Main()->far_clip, 1);
  // The zone closes while nothing is shown. The later show must therefore restore the zone labels
  // rather than the Library's works.
  ZoneLabel::DeactivateAllZones();
  Messenger<bool>::Broadcast(MessengerMessageType::ShowAllMapIcons, true);
  camera().node().SetPosition(view);
  Play("wait 1.5");
  EXPECT_EQ(Shown("zone"), zones);
  EXPECT_THAT(Shown("poi"), IsEmpty());
}

TEST_F(Labels, TheMyListMarkComesOffHoweverOftenItWasPutOn) {
  POILabel& label = *labels().getPOIByID(kFirstPoi);
  const Drawable& bubble = label.poiBubble->Require<Drawable>();
  const MaterialPtr standard = bubble.shared_material();
  label.SetMyListIcon(true);
  // The second call finds the mark already on. If it took the current material for the standard
  // one, removing the mark would put the marked material back.
  label.SetMyListIcon(true);
  ShowFloor(0);
  EXPECT_NE(bubble.shared_material(), standard);
  EXPECT_TRUE(Sees(label.title)) << "a listed artwork shows without its zone being open";
  label.SetMyListIcon(false);
  EXPECT_EQ(bubble.shared_material(), standard);
}

TEST_F(Labels, BadRequestsAreLoggedAndChangeNothing) {
  // A title is not accepted in place of an id, and neither is an empty string; each request logs
  // one line.
  labels().CenterOnPOI("Boats at Dusk");
  labels().SetPoiNearby("");
  EXPECT_EQ(log.Count("is not the id"), 2);
  const Node* first = labels().displayAdHocPoi(nullptr, "twice", 42.45f, -73.25f, 0, nullptr);
  // The id "twice" is taken, so the second request returns null and the first label stays
  // registered under it.
  EXPECT_FALSE(labels().displayAdHocPoi(nullptr, "twice", 42.45f, -73.25f, 1, nullptr));
  EXPECT_EQ(&labels().adHocPois.at("twice")->node(), first);

  labels().CenterOnZone(kLibrary);
  // Clearing follows the centring request at once, and the wait leaves time for anything still
  // pending to run against the cleared labels.
  labels().clearAllPOIS();
  Play("wait 6");
  EXPECT_EQ(floors().currentFloor, 0);
  // The manager's map must still have an entry, since its first key is read here, yet looking that
  // key up has to yield no label.
  EXPECT_FALSE(
      POI_Manager::Instance->GetPOILabel(POI_Manager::Instance->POILabelMap.begin()->first));
}

TEST_F(Labels, AZoneOrWorkOnAFloorTheModelLacksIsNamedAndTitlesReadAsOnTheirPages) {
  // Zone 2 and its work 20 name floor 7, and work 30 names floor -3, which makes three log lines.
  // Work 31 and zone 4 give no floor and are not reported.
  const GuidePtr guide = ParseGuide(R"({"zone": {"id": 1, "zones": [
    {"id": 2, "lat_objects": [{"title": "Attic"}], "floor": {"afc": 7}, "point": {},
     "pois": [{"id": 20, "lat_objects": [{"title": "Trunk"}], "floor": {"afc": 7}, "point": {}}]},
    {"id": 3, "floor": {"afc": 0}, "pois": [{"id": 30, "floor": {"afc": -3}}, {"id": 31}]},
    {"id": 4, "lat_objects": [{"title": "Caf&#233; &amp; Sh&ocirc;p"}], "point": {}}]}})");
  MobileMapInterface::Initialize(guide, kBlack);
  // A title reads on the map as it does on its page.
  ASSERT_FALSE(labels().zoneList.empty());
  // Zone 4 comes last in the guide and so last in the list. Its numeric and named HTML entities
  // must arrive as plain characters.
  EXPECT_EQ(labels().zoneList.back()->title, "Café & Shôp");
  EXPECT_EQ(log.Count("The zone 2 \"Attic\" is on floor 7, which the venue's model lacks"), 1);
  EXPECT_EQ(log.Count("The work 20 \"Trunk\" is on floor 7"), 1);
  EXPECT_EQ(log.Count("The work 30 \"\" is on floor -3"), 1);
  EXPECT_EQ(log.Count("which the venue's model lacks"), 3);
}

TEST_F(Labels, ATourShowsOnlyItsStopsAndSelectsTheOneInTheMiddle) {
  ShowFloor(0);
  labels().BeginTourMode(" 111, 112,x");
  // A tour is already running, so this call changes nothing. The first list yields two stops, 111
  // and 112, with the spaces skipped and "x" dropped; replacing it would leave one stop, and
  // adding to it would give three.
  labels().BeginTourMode("113");
  POILabel& stop = *labels().getPOIByID(kFirstPoi);
  Play("wait 1.2");
  EXPECT_EQ(Shown("poi").size(), 2u);
  EXPECT_THAT(Shown("zone"), IsEmpty());

  camera().CenterOnPoint(stop.node().position());
  // The selection is a routine that the manager runs over several frames, hence the wait before
  // the stop is examined.
  POI_Manager::Instance->StartRoutine(POI_Manager::Instance->selectClosestPOI());
  Play("wait 2");
  EXPECT_TRUE(stop.isSelected && stop.quad->Require<Drawable>().enabled());
  labels().ExitTourMode();
  Play("wait 1.2");
  EXPECT_THAT(Shown("poi"), IsEmpty());
  EXPECT_THAT(Shown("zone"), Not(IsEmpty()));
}

TEST_F(Labels, EveryAmenityTypeHasAnIconAndAnUnknownOneShowsInformation) {
  for (const AdminLabel::Icon& icon : AdminLabel::adminIcons)
    EXPECT_TRUE(FindIcon(icon.glyph)) << icon.type;
  // "Helipad" is not among the known types, so the marker falls back to the information icon.
  const Node& marker = *labels().addAdminPOIs("", "Helipad", 42.45f, -73.25f, 0, nullptr);
  Play("wait 0.1");
  EXPECT_EQ(marker.Find("admin_bubble")->Require<Drawable>().material().main_texture,
            Resources::Load<Texture>("Admin Pois/ic_map_admin_info"));
}

TEST_F(Labels, AHighlightTintsItsZoneUntilItIsRemoved) {
  std::vector<QvxLatLng> square;
  for (const Vec3 corner : {Vec3(-9, 0, -9), Vec3(9, 0, -9), Vec3(9, 0, 9), Vec3(-9, 0, 9)}) {
    // The corners are laid out in scene units around x = 60 and converted to coordinates, because
    // the highlight takes latitude and longitude. The conversion returns longitude in x and
    // latitude in y, so the two are swapped for the pair.
    const Vec2 place = labels().GPSFromWorldPos(corner + Vec3(60, 0, 0));
    square.push_back({place.y, place.x});
  }
  QvxFloor first;
  first.position = 1;
  bool shown = false;
  IMapControls::Instance->highlightZone(square, square[0], first, {1, 0, 1}, [&] { shown = true; });
  ASSERT_TRUE(visitor->WaitFor([&] { return shown; }));
  // Captures have two pixels to each screen unit, so the screen position is doubled.
  const glm::ivec2 at =
      OnScreen(FindNode("poly")->Require<Drawable>().WorldBounds().center()) * 2.0f;
  const Color tinted = session->renderer().Capture().At(at.x, at.y);
  IMapControls::Instance->removeZoneHighlight();
  // The magenta highlight has no green, and its tint halves the green beneath. The same pixel is
  // captured again after removal to get the untinted value.
  EXPECT_NEAR(tinted.g, session->renderer().Capture().At(at.x, at.y).g / 2, 0.02);
}

TEST_F(Labels, TheHighlightedBubbleIsDrawnOverItsNeighboursAndATapTakesWhatIsDrawnThere) {
  ShowFloor(0);
  Play("tap Library\nwait 1.5");
  const auto& works = POILabel::ZoneToPoisMapping[kLibrary];
  ASSERT_GE(works.size(), 2u);
  POILabel &chosen = *works[0], &neighbour = *works[1];
  // As in a crowded gallery: the neighbour stands nearer the camera, a third of a bubble aside.
  const Node& bubble = *chosen.ShownBubble();
  // Three units towards the camera puts the neighbour in front by depth, so drawing order by
  // distance alone would cover the chosen bubble.
  const Vec3 nearer = Normalized(camera().node().position() - bubble.position()) * 3.0f;
  const Vec3 aside = camera().node().right() * (bubble.world_scale().x / 3);
  neighbour.node().SetPosition(chosen.node().position() + aside + nearer);
  UINearbyArtworkScreen::Instance->ScrollToPointOfInterest(chosen);
  Play("wait 1");
  const auto highlighted = [] {
    return UINearbyArtworkScreen::Instance->GetHighlightedPointOfInterest()->FirstTitle();
  };
  ASSERT_EQ(highlighted(), chosen.PointOfInterest->FirstTitle());

  // Nearer the neighbour's middle than the chosen one's, where both are drawn.
  const Vec2 middle = OnScreen(bubble.position());
  const Vec2 step = OnScreen(neighbour.ShownBubble()->position()) - middle;
  // Six tenths of the way lies past the midpoint, on the neighbour's side. The mirrored point lies
  // as far from the chosen centre but away from the neighbour, so matching colours show that the
  // chosen bubble is on top at both.
  const Vec2 shared = middle + step * 0.6f, chosen_alone = middle - step * 0.6f;
  const auto colour_at = [this](Vec2 point) {
    const glm::ivec2 pixel = point * 2.0f;
    return session->renderer().Capture().At(pixel.x, pixel.y);
  };
  const Color there = colour_at(shared), own = colour_at(chosen_alone);
  EXPECT_NEAR(there.r, own.r, 0.05f);
  EXPECT_NEAR(there.g, own.g, 0.05f);
  EXPECT_NEAR(there.b, own.b, 0.05f);

  // The chosen one is drawn there, so the tap opens it rather than going to the neighbour's page.
  Play(fmt::format("tap {} {}\nwait 1", shared.x, shared.y));
  EXPECT_EQ(highlighted(), chosen.PointOfInterest->FirstTitle());
}

TEST(LabelTitles, AreCutAfter28Characters) {
  std::string accented;
  // Each accented letter takes two bytes in UTF-8, so 28 of them fill 56 bytes. The title must
  // stay whole, which shows that characters are counted and not bytes.
  for (int i = 0; i < 28; ++i) accented += "é";
  EXPECT_EQ(ShortTitle(accented), accented);
  EXPECT_EQ(ShortTitle(accented + "x"), accented + "...");
}

// Each gallery of the sample's guide in turn takes a long name, on either device.
struct LongName : support::MapTest, testing::WithParamInterface<host::DeviceKind> {
  void SetUp() override {
    // The device has to be set before the base class prepares the map.
    options.device = GetParam();
    MapTest::SetUp();
  }
  // Every gallery's name grows by the words given.
  static void Lengthen(const std::string& words) {
    auto json = nlohmann::json::parse(*ReadFile(host::SampleFolder() / "content" / "guide.json"));
    // The galleries are the children of the guide's first zone. The edited guide then replaces the
    // current one, so the labels have to be looked up after this call.
    for (auto& zone : json["zone"]["zones"][0]["zones"]) {
      auto& title = zone["lat_objects"][0]["title"];
      title = title.get<std::string>() + words;
    }
    MobileMapInterface::Initialize(ParseGuide(json.dump()), kBlack);
  }
};

TEST_P(LongName, EveryGalleryIsNamedAtRestClearOfTheOthers) {
  Lengthen(" of the Earls of Quenby");
  for (const int floor : {0, 1, 2}) {
    SCOPED_TRACE(floor);
    ShowFloor(floor);
    // Drawn back, the galleries crowd together.
    visitor->Pinch(kMiddle, 0.7f, 0.4f);
    Play("wait 3");
    const LabelObstacles& obstacles = ObstaclesOnScreen();
    for (const LabelObstacles::Gallery& gallery : obstacles.galleries) {
      SCOPED_TRACE(gallery.label->title);
      // Crowding is no excuse for dropping a name: a gallery without a caption fails here, before
      // its box is used.
      ASSERT_TRUE(gallery.caption);
      for (const LabelObstacles::Gallery& other : obstacles.galleries) {
        // A caption is not compared with its own gallery's bubble. The others may lack a bubble or
        // a caption, so each is tested before use.
        if (other.label == gallery.label) continue;
        if (other.bubble) {
          EXPECT_FALSE(OverlapsAny(*gallery.caption, {*other.bubble}));
        }
        if (other.caption) {
          EXPECT_FALSE(OverlapsAny(*gallery.caption, {*other.caption}));
        }
      }
      EXPECT_FALSE(OverlapsAny(*gallery.caption, obstacles.controls));
      EXPECT_FALSE(OverlapsAny(*gallery.caption, obstacles.markers));
      // Read whole, not cut by the edge of the screen.
      const Box2 screen{Vec2(0), Screen().size()};
      // Both boxes have sides parallel to the axes, so two opposite corners inside the screen mean
      // the whole caption is inside.
      EXPECT_TRUE(screen.Contains(gallery.caption->min) && screen.Contains(gallery.caption->max));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothDevices, LongName,
                         testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet),
                         [](const auto& info) {
                           // Gives the cases readable names in place of numbers.
                           return info.param == host::DeviceKind::kPhone ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace guide
