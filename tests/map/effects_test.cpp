/*
 * Plays the map's scene effects and reads the nodes and materials that they change: walls cut away
 * near the aim, parts that a trigger swaps or lifts, and small components attached from a venue's
 * data. The fixture leaves its set-up empty, so a test can choose its venue or mode first and then
 * goes to the map itself. Waits fall inside an animation as well as after it, to catch halfway
 * values and final ones.
 */
#include "engine/physics/collider.h"
#include "map/effects/removable.h"
#include "map/effects/small_behaviours.h"
#include "map/effects/wall_cutout.h"
#include "support/map_test.h"
#include "support/venue_copy.h"

namespace guide {
namespace {

struct Effects : support::MapTest {
  void SetUp() override {}
  void TapTrigger() { visitor->Tap(OnScreen(Removable_Trigger::Find().node().position())); }
};

TEST_F(Effects, WallsNearTheAimGoSeeThroughEachInItsOwnWayAndComeBack) {
  ReachTheMap();
  ShowFloor(0);
  std::set<WallCutout::WallBehavior> seen;
  for (WallCutout* wall : floors().GetFloorGroup(0)->node().GetAllInChildren<WallCutout>()) {
    // The first wall of each kind stands for the rest; the count at the end makes sure that the
    // venue has all three.
    if (!seen.insert(wall->Behavior).second) continue;
    const Material& material = wall->node().Require<Drawable>().material();
    // Each behaviour changes a measure of its own: height, alpha or cutoff. The smallest of them
    // tells how much of the wall is left, whichever it is.
    const auto solidity = [&] {
      return std::min({wall->node().local_scale().y, material.color.a,
                       material.HasProperty("_Cutoff") ? 1 - material.cutoff : 1});
    };
    const Vec3 near =
        camera().GetPositionToCenterCameraOnTerrainPoint(wall->node().position() * 0.9f);
    const Vec3 far = near + Vec3(0, 0, 500);
    camera().node().SetPosition(far + Vec3(0, 0, 500));
    floors().GetFloorGroup(0)->RestoreWallsToFullHeight();
    camera().node().SetPosition(near);
    Play("wait 0.4");
    EXPECT_FLOAT_EQ(solidity(), wall->Behavior == WallCutout::WallBehavior::Scale ? 0.1f : 0);

    camera().node().SetPosition(far);
    Play("wait 0.15");
    EXPECT_NEAR(solidity(), 0.45, 0.15);
    camera().node().SetPosition(near);
    Play("wait 0.05");
    // The wall came back at about 3 per second. A fade restarted from 1 at that pace would still
    // stand near 0.85 after 0.05 s, far above the 0.25 to 0.55 allowed.
    EXPECT_NEAR(solidity(), 0.4, 0.15) << "it turns round from where it was";
    camera().node().SetPosition(far);
    Play("wait 0.4");
    EXPECT_EQ(solidity(), 1);
    camera().node().SetPosition(near);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Effects, AWallOutsideEveryFloorIsNotCutAwayInTheBasement) {
  ReachTheMap();
  Node& wall = Scene::Current().root().AddChild("Garden wall", [](Node& node) {
    node.layer = Layer("Wall");
    node.Add<Collider>(Bounds{Vec3(-100), Vec3(100)});
    node.Add<WallCutout>();
  });
  floors().currentFloor = -1;
  Play("wait 0.5");
  EXPECT_EQ(wall.Require<WallCutout>().CurrentTransparency, 1);
}

TEST_F(Effects, ThePavilionCyclesThroughItsPeriodsAlsoWhenHurried) {
  ReachTheMap();
  const ThenAndNow& pavilion = *FindComponent<ThenAndNow>();
  // One letter for each period, in order, with x for an active one: xx- is the first giving way to
  // the second.
  const auto showing = [&] {
    std::string flags;
    for (const auto& period : pavilion.swapableGroups) flags += period->active_self() ? 'x' : '-';
    return flags;
  };
  TapTrigger();
  Play("wait 0.5");
  EXPECT_EQ(showing(), "xx-");
  EXPECT_NEAR(pavilion.swapableGroups[1]->GetInChildren<Drawable>()->material().color.a, 0.5, 0.05);
  // This tap falls halfway through the fade, at alpha 0.5, and must still count: the third period
  // is reached, not the second.
  TapTrigger();
  Play("wait 1.1");
  EXPECT_EQ(showing(), "--x");
  EXPECT_EQ(pavilion.swapableGroups[2]->GetInChildren<Drawable>()->material().shader->name,
            "Mobile/Diffuse");
  TapTrigger();
  Play("wait 1.1");
  EXPECT_EQ(showing(), "x--");
  EXPECT_NEAR(EulerAngles(Removable_Trigger::Find().node().child(0).local_rotation()).z, 180, 0.1);
}

TEST_F(Effects, TheGatehouseRoofLiftsAwayAndReturns) {
  options.venue = host::SampleFolder() / "gatehouse";
  ReachTheMap();
  const Removable& part = *FindComponent<Removable>();
  const Node& window = *part.node().FindFirst([](Node& node) { return node.tag == "Window"; });
  const Material& glass = window.Require<Drawable>().material();
  const Shader* rest_shader = glass.shader;
  const float rest = window.position().y;

  TapTrigger();
  Play("wait 1.2");
  EXPECT_FLOAT_EQ(window.position().y, rest + part.MaxHeight);
  EXPECT_EQ(glass.color.a, 0);
  TapTrigger();
  TapTrigger();
  Play("wait 0.4");
  TapTrigger();
  // Right after the fourth tap the window must stand at the top, not at whatever height the 0.4 s
  // before had brought it to; the even count of taps then leaves the part at rest.
  EXPECT_NEAR(window.position().y, rest + part.MaxHeight, 0.1) << "the return starts from the top";
  Play("wait 1.2");
  EXPECT_FLOAT_EQ(window.position().y, rest);
  EXPECT_FLOAT_EQ(glass.color.a, 0.63f);
  EXPECT_EQ(glass.shader, rest_shader);
}

TEST_F(Effects, TheSmallComponentsCanBePlacedFromAVenue) {
  using Json = nlohmann::json;
  const TemporaryFolder pictures;
  support::VenueCopy venue;
  Json components = {{"MarchingAntsAnimation", {{"scrollSpeed", 2}}},
                     {"CameraSpinner",
                      {{"ObjectToSpinAround", "CameraPivot"},
                       {"NumberOfScreenshots", 3},
                       {"ScreenshotSaveDirectory", pictures.path()}}}};
  for (const char* name :
       {"Rotate", "BoundsVisualizer", "CameraControls", "DoubleTapBehavior", "Follow_Cam",
        "NegativeSpaceTouchDetector", "GPSLocator", "RemovableUI"}) {
    components[name] = Json::object();
  }
  venue.AddNode({{"name", "Vane"}, {"mesh", 0}, {"extras", {{"components", components}}}});
  venue.AddNode({{"name", "Hint"},
                 {"extras", {{"components", {{"SceneInstructionalText", {{"text", "TAP"}}}}}}}});
  venue.Node("Tarvelon_Camera")["extras"]["components"]["PerspectiveSwitcher"] = Json::object();
  // The copy is saved and chosen before the launch, so that the app starts with the added nodes in
  // place.
  options.venue = venue.Save();
  Launch();
  visitor->Wait(0.5f);

  const Node& vane = *FindNode("Vane");
  // After 0.5 s the vane has turned at 100 degrees a second, and the texture has moved by 2 * 0.5
  // the negative way.
  EXPECT_NEAR(vane.euler_angles().y, 50, 0.1);
  EXPECT_NEAR(vane.Require<Drawable>().material().texture_offset.x, -1, 0.01);
  EXPECT_EQ(log.Count("Bounds for Vane are:"), 1);
  // Three pictures are numbered from 0, so 2 is the last.
  EXPECT_TRUE(IsFile(pictures.path() / "test-2.png") && !IsFile(pictures.path() / "test-3.png"));
  EXPECT_FALSE(Scene::System<Environment>().sky);

  auto& switcher = *FindComponent<PerspectiveSwitcher>();
  switcher.ChangePerspective(true, 0.2f);
  floors().ToggleFloorSelector();
  visitor->Wait(2);
  EXPECT_EQ(Camera::Main()->ProjectionMatrix(), switcher.ortho);
  EXPECT_FALSE(FindNode("Hint"));
}

TEST_F(Effects, DebugModeAddsItsButtons) {
  Launch();
  // Set before the map is reached, where the Tour button that it adds is looked for.
  ExploreLogic::DEBUG_MODE = true;
  ReachTheMap();
  Play("tap Tour\nuntil Stop");
  EXPECT_TRUE(ExploreLogic::TourModeEnabled);
  Play("tap Stop\ngone Stop");
  EXPECT_FALSE(ExploreLogic::TourModeEnabled);
}

}  // namespace
}  // namespace guide
