/*
 * Tests the map's arithmetic and lookups: turning GPS coordinates into scene positions and back,
 * storing decimals as integer words, choosing tuning values by scene name, and cutting outlines
 * into triangles. The scene tests build their own nodes, run a frame and then query the map, while
 * the decimal and outline tests call the code directly with no scene.
 */
#include "engine/physics/collider.h"
#include "map/explore_logic.h"
#include "map/geo_reference.h"
#include "map/map_configurations.h"
#include "map/zone_highlighter.h"
#include "support/scene_test.h"

namespace guide {
namespace {

using support::SceneTest;

// The coordinates come as decimal text, and the parse result is dereferenced at once, so both
// strings must be valid numbers.
void AddReference(const char* name, Vec3 position, const char* latitude, const char* longitude) {
  auto& point = CreateNode(name).Add<GPSReferencePoint>();
  point.node().SetPosition(position);
  point.Latitude.value = *Decimal::Parse(latitude);
  point.Longitude.value = *Decimal::Parse(longitude);
}

TEST_F(SceneTest, CoordinatesGoToTheGroundAndBack) {
  AddReference("GPSReferencePoint1", {100, 0, 200}, "10.0", "20.0");
  AddReference("GPSReferencePoint2", {0, 0, 0}, "9", "19.00");
  Node& hill = CreateNode("hill");
  hill.layer = Layer("POI_GROUND");
  hill.Add<Collider>(Bounds{{0, 0, 0}, {50, 7, 150}});
  const auto& map = CreateNode("map").Add<ExploreLogic>();
  Frames(1);

  // One degree spans 100 units of x and 200 of z between the references. Longitude 19.25 gives x =
  // 25 and latitude 9.5 gives z = 100, where the hill lifts the point to 7; x = 75 misses the hill
  // and stays at 0.
  const Vec3 on_hill = map.plotGPSPoint(9.5f, 19.25f, true);
  EXPECT_LT(glm::distance(on_hill, Vec3(25, 7, 100)), 0.01f);
  EXPECT_EQ(map.plotGPSPoint(9.5f, 19.75f, true), Vec3(75, 0, 100));

  auto& locator = CreateNode("locator").Add<GPSLocator>();
  locator.node().SetPosition(on_hill);
  Frames(1);
  EXPECT_EQ(locator.LocationString, R"(lon="19.250000" lat="9.500000")");
}

TEST_F(SceneTest, WithoutReferencePointsEverythingLiesAtTheOrigin) {
  const auto& map = CreateNode("map").Add<ExploreLogic>();
  Frames(1);
  EXPECT_EQ(log.Count("Could not find GPS reference points"), 1);
  EXPECT_EQ(map.plotGPSPoint(1, 2, true), kZero);
  EXPECT_EQ(map.GPSFromWorldPos({1, 2, 3}), Vec2(0));
}

TEST(Decimals, SurviveTheirFourWords) {
  SerializableDecimal saved{*Decimal::Parse("-42.949672965")}, loaded;
  saved.OnBeforeSerialize();
  // Without its point the number is 42949672965 = 10 * 2^32 + 5, hence the words 5 and 10. The
  // last word holds the sign in its top bit and the nine decimal places in bits 16 to 23.
  EXPECT_THAT(saved.data, testing::ElementsAre(5, 10, 0, static_cast<int32_t>(0x80090000)));
  loaded.data = saved.data;
  loaded.OnAfterDeserialize();
  // Three words are not a whole decimal, so loading them must leave the value read before.
  loaded.data = {1, 2, 3};
  loaded.OnAfterDeserialize();
  EXPECT_EQ(loaded.value.ToReal(), saved.value.ToReal());
}

TEST_F(SceneTest, TuningGoesByTheExactSceneNameAndWarnsOfDefaults) {
  MapConfigurations::setGuide("Penmarrow");
  EXPECT_EQ(MapConfigurations::getLabelHeightOffset(), 30);
  MapConfigurations::setGuide("Wrenmouth Baths Final");
  EXPECT_EQ(MapConfigurations::getAdminJSON(), "");
  EXPECT_EQ(log.Count("WARNING"), 0);
  // The lower-case initial is enough to miss the entry for "Penmarrow", so the height falls from
  // 30 to the default 3.
  MapConfigurations::setGuide("penmarrow");
  EXPECT_EQ(MapConfigurations::getLabelHeightOffset(), 3);
  EXPECT_EQ(MapConfigurations::getLabelHeightOffset(), 3);
  EXPECT_EQ(MapConfigurations::getZoneDebugJSON(), "Debug/ost_zone_string");
  // Every label asks for its height, so that warning comes once, saying what to change.
  EXPECT_THAT(log.lines, testing::ElementsAre(
                             testing::StartsWith("WARNING: Using default label height offset. "
                                                 "The scene_name \"penmarrow\" of venue.json"),
                             "WARNING: Using default zone labels."));
}

TEST(Outlines, AreCoveredExactlyWhicheverWayTheyRun) {
  std::vector<Vec2> ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  for (int pass = 0; pass < 2; ++pass, std::ranges::reverse(ell)) {
    // The result holds indexes into the outline, three to a triangle, so it is computed anew after
    // the corners are reversed.
    const std::vector<uint32_t> corners = Triangulate(ell);
    float area = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
      const Vec2 a = ell[corners[i + 1]] - ell[corners[i]],
                 b = ell[corners[i + 2]] - ell[corners[i]];
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    // The L is a 4 by 1 bar plus a 1 by 3 bar, 7 in all. Areas are summed without sign, so a
    // triangle across the notch would raise the total and a gap would lower it.
    EXPECT_EQ(area, 7);
  }
}

}  // namespace
}  // namespace guide
