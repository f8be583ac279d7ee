#include "map/labels/user_annotation.h"
#include "support/map_test.h"

namespace guide {
namespace {

struct FollowMe : support::MapTest {
  void SetUp() override {
    ReachTheMap();
    device().permission = host::Permission::kGranted;
    Play("wait 6");
    camera().enableFollowMeMode();
    ASSERT_TRUE(visitor->WaitFor([] { return Tarvelon_Camera::isTopDown; }));
  }
  static Vec2 Visitor() { return OnScreen(UserAnnotation::Instance->node().position()); }
};

TEST_F(FollowMe, PutsWhatLiesAheadAtTheTopOfTheScreenAtEveryHeading) {
  for (int heading = 0; heading < 360; heading += 45) {
    device().heading = heading;
    Play("wait 3");
    const Vec3 here = UserAnnotation::Instance->node().position();
    const Vec2 place = labels().GPSFromWorldPos(here);
    // Far enough for the steps of single-precision coordinates not to matter.
    const float radians = glm::radians<float>(heading), degrees = 0.002f;
    const Vec3 ahead = labels().plotGPSPoint(
        place.x + degrees * std::cos(radians),
        place.y + degrees * std::sin(radians) / std::cos(glm::radians(place.x)), true);
    const Vec2 toward = glm::normalize(OnScreen({ahead.x, here.y, ahead.z}) - Visitor());
    EXPECT_LT(glm::distance(toward, Vec2(0, -1)), 0.03f) << heading;
    EXPECT_LT(glm::distance(Visitor(), kMiddle), 1);
  }
}

TEST_F(FollowMe, GoesUpstairsAndOutdoorsWithTheVisitorButNotToAFloorThatTheModelLacks) {
  for (const int floor : {1, 7, 2, kNoFloor, 0}) {
    const int expected = floor == 7 ? floors().currentFloor : floor;
    device().location.floor = floor;
    Play("wait 10");
    EXPECT_EQ(floors().currentFloor, expected) << floor;
    EXPECT_TRUE(camera().isFollowMeModeActive) << floor;
    EXPECT_NEAR(camera().node().euler_angles().x, 90, 0.5) << floor;
    EXPECT_EQ(Shown("visitor").size(), floor == 7 ? 0u : 1u) << floor;
  }
}

TEST_F(FollowMe, EndsWithAPanAndWithTheSelectorWhichKeepsItsOwnAim) {
  visitor->Drag(kMiddle, kMiddle + Vec2(40, 0), 0.2f);
  Play("wait 0.6");
  EXPECT_FALSE(camera().isFollowMeModeActive);
  EXPECT_NEAR(camera().node().euler_angles().x, Tarvelon_Camera::INDOORS_X_ANGLE, 0.5);

  camera().enableFollowMeMode();
  Play("wait 0.2");
  camera().enableFollowMeMode();
  Play("wait 1");
  EXPECT_NEAR(camera().node().forward().y, -1, 1e-4) << "asked twice, it still tilts once";

  floors().ToggleFloorSelector();
  Play("wait 3");
  EXPECT_FALSE(camera().isFollowMeModeActive);
  EXPECT_LT(glm::distance(OnScreen(floors().GetFloorGroup(0)->FloorLookAt->position()), kMiddle),
            1);
  EXPECT_EQ(Shown("visitor").size(), 1u);
}

TEST_F(FollowMe, HoldsItsFloorForEightSecondsAfterTheBackground) {
  Play("device background on\nwait 1\ndevice background off");
  device().location.floor = 1;
  Play("wait 7.5");
  EXPECT_EQ(UserAnnotation::Instance->Floor, 0);
  Play("wait 1");
  EXPECT_EQ(UserAnnotation::Instance->Floor, 1);
}

}  // namespace
}  // namespace guide
