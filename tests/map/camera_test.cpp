/*
 * Moves the map's camera with a simulated visitor's fingers or through the map controls, then
 * checks where chosen places land on the screen. Gestures and screen positions are in points with
 * y running down, while the camera takes pixels, so positions are converted on the way. A ground
 * point or screen position has to be read before the gesture that it is compared with, and the
 * waits let animated moves end first.
 */
#include "map/hints/hint_chip.h"
#include "map/map_controls.h"
#include "screens/nearby/zone_carousel.h"
#include "support/map_test.h"

namespace guide {
namespace {

struct MapCamera : support::MapTest {
  static Vec3 GroundAt(Vec2 points) {
    return camera().ScreenPointGroundCollisionLocation(drive::ToPixels(points));
  }
  static float Height() { return camera().node().position().y; }
};

TEST_F(MapCamera, KeepsTheGroundUnderTheFingers) {
  ShowFloor(1);
  const Vec2 from{150, 300}, to{210, 380};
  const Vec3 held = GroundAt(from);
  visitor->Drag(from, to, 0.4f);
  EXPECT_LT(glm::distance(OnScreen(held), to), 1);

  const float height = Height();
  visitor->Pinch(to, 1.5f, 0.4f);
  EXPECT_LT(Height(), height * 0.8f);
  EXPECT_LT(glm::distance(OnScreen(held), to), 1);

  const Vec3 to_the_right = GroundAt(to + Vec2(30, 0));
  visitor->Twist(to, 90, 0.4f);
  EXPECT_LT(glm::distance(OnScreen(held), to), 1);
  // With y running down, a quarter turn clockwise takes the point on the right to below the
  // finger.
  EXPECT_GT(OnScreen(to_the_right).y, to.y + 20) << "a clockwise twist turns the map clockwise";
}

TEST_F(MapCamera, PansEvenlyFromBeyondAFloorsEdge) {
  ShowFloor(2);
  const Vec3 middle = floors().GetFloorGroup(2)->node().position();
  const Vec2 before = OnScreen(middle);
  // The finger starts where no ground is hit, which reads as zero, so there is no ground point to
  // hold. The drag of 50 points must still move the floor by 46 to 70.
  ASSERT_EQ(GroundAt({187, 90}), kZero);
  visitor->Drag({187, 90}, {187, 140}, 0.4f);
  EXPECT_NEAR(OnScreen(middle).y - before.y, 58, 12);
}

TEST_F(MapCamera, StaysWithinItsCircleAndItsHeights) {
  for (int i = 0; i < 6; ++i) visitor->Drag({40, 300}, {340, 300}, 0.2f);
  EXPECT_LE(glm::length(camera().GroundHitLocation(false)), camera().radius + 1);
  // Either run of pinches asks for far more than the range of heights, here 4 to the power of 4 or
  // 256 times, so the height has to stop at its limit.
  for (int i = 0; i < 4; ++i) visitor->Pinch(kMiddle, 4, 0.3f);
  EXPECT_NEAR(Height(), camera().RELATIVE_MIN_SCROLL, 0.01);
  for (int i = 0; i < 9; ++i) visitor->Pinch(kMiddle, 0.25f, 0.3f);
  EXPECT_NEAR(Height(), camera().RELATIVE_MAX_SCROLL, 0.01);
  EXPECT_TRUE(floors().IsCurrentlyOutdoors());
}

TEST_F(MapCamera, SurvivesAPinchAtHeightZeroWithEqualLimits) {
  // Equal limits leave a range of zero, and the height is zero too: dividing by either would give
  // a position that is not finite.
  camera().MIN_SCROLL = camera().MAX_SCROLL = 0;
  camera().ClampCameraToHeightAlongLook(0);
  for (const float factor : {2.0f, 0.5f}) visitor->Pinch(kMiddle, factor, 0.2f);
  EXPECT_TRUE(IsFinite(camera().node().position()));
  EXPECT_EQ(Tarvelon_Camera::ZOOM_PERCENT, 0);
}

TEST_F(MapCamera, ATapGoesToWhatIsNearestTheFingerButNotRightAfterATwist) {
  ShowFloor(0);
  visitor->Twist(kMiddle, 20, 0.2f);
  Play("tap Library");
  EXPECT_FALSE(ZoneLabel::ActivatedZone);
  Play("wait 0.4");

  const auto library =
      std::ranges::find(labels().zoneList, "Library", [](auto& zone) { return zone->title; });
  // Clear of the gallery's bubble, but within the margin that makes it easier to hit.
  const Vec2 beside = labels().GPSFromWorldPos((*library)->node().position() + Vec3(0, 0, 9));
  int marker_taps = 0;
  IMapControls::Instance->renderAdHocPoi("ic_map_poi", "pin", beside.x, beside.y, 0,
                                         [&] { ++marker_taps; });
  Play("until pin\ntap pin");
  EXPECT_EQ(marker_taps, 1);
  Play("tap Library");
  EXPECT_EQ(marker_taps, 1);
  EXPECT_EQ(ZoneLabel::ActivatedZone.get(), library->get());
  Play("wait 1\ntap 187 80");
  EXPECT_FALSE(ZoneLabel::ActivatedZone);
}

TEST_F(MapCamera, CentresOnAPointOfAnotherFloorAndTurnsTopDown) {
  const Vec2 place = labels().GPSFromWorldPos({40, 0, -20});
  bool arrived = false;
  IMapControls::Instance->centerOnPoint(place.x, place.y, 2, "here", true, [&] { arrived = true; });
  ASSERT_TRUE(visitor->WaitFor([&] { return arrived; }));
  Play("until here");
  EXPECT_EQ(floors().currentFloor, 2);
  EXPECT_LT(glm::distance(drive::ToPoints(drive::FindOnScreen("here")->position), kMiddle), 4);

  // The turn is asked for from the callback of the tilt rather than beside it, and one wait covers
  // both.
  IMapControls::Instance->enableTopDown(
      [] { IMapControls::Instance->rotateCameraToYDeg(10, nullptr); });
  Play("wait 1.2");
  EXPECT_LT(glm::distance(camera().node().euler_angles(), Vec3(90, 10, 0)), 0.2f);
  IMapControls::Instance->returnToPerspective();
  Play("wait 0.6");
  EXPECT_NEAR(camera().node().euler_angles().x, Tarvelon_Camera::INDOORS_X_ANGLE, 0.2);
}

TEST_F(MapCamera, AnOpenedGalleryShowsEveryWorkAboveTheCards) {
  for (const int floor : {1, 0}) {
    ShowFloor(floor);
    for (const Handle<ZoneLabel>& gallery : labels().zoneList) {
      if (gallery->Floor != floor || gallery->PoiLabels().empty()) continue;
      SCOPED_TRACE(gallery->title);
      // Called directly rather than by a finger, so it does not matter whether the bubble is in
      // reach on the screen.
      gallery->onTap();
      Play("wait 1.5");
      // A long gallery may reach into the room left around the bubbles, as the heights that the
      // camera keeps to on a floor do not let it see the whole of one on a phone; but no work lies
      // under the hint, the back button or the cards.
      const UINearbyArtworkScreen& carousel = *UINearbyArtworkScreen::Instance;
      Box2 free = carousel.FreeView();
      // Pixels count upwards here: the view ends below at the top of the back button and above at
      // the foot of the hint.
      free.min.y = Rect::Of(*carousel.close_button).ScreenBox().max.y;
      free.max.y = Rect::Of(FindComponent<HintChip>()->node()).ScreenBox().min.y;
      for (const Handle<POILabel>& work : gallery->PoiLabels()) {
        const Vec3 pixel =
            Camera::Main()->WorldToScreenPoint(labels().plotGPSPoint(*work->waypoint));
        EXPECT_TRUE(free.Contains(pixel)) << work->title;
      }
      ZoneLabel::DeactivateAllZones();
    }
  }
}

}  // namespace
}  // namespace guide
