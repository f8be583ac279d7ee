/*
 * Starts the menu controller together with the services around it and follows it from a published
 * guide to a usable map. The content site supplies the guide and its package, and the tests step
 * time and look at the canvas, the gesture layer, the texts on screen and the map's data. They
 * cover a normal start, the bundled sample, a bad colour, an empty guide and beacon readings
 * across a pause.
 */
#include "core/menu_controller.h"
#include "host/options.h"

#include "device/beacon_manager.h"
#include "device/location_services_manager.h"
#include "engine/input/gestures.h"
#include "model/mobile_map_interface.h"
#include "site/sample_site.h"
#include "support/content_test.h"

namespace guide {
namespace {

class StartUpTest : public support::ContentTest {
 protected:
  // Members are built before this body runs, so the menu controller exists before these two
  // services are added.
  StartUpTest() {
    venue.THEME_COLOR = Color::Rgb(0x102030);
    AddService<LocationServicesManager>();
    AddService<MobileMapInterface>();
  }

  // The theme goes into the JSON as it is, which lets a test publish a bad colour. The guide has
  // one zone with major 12 and one POI with minor 3; the tests below rely on these numbers.
  void Publish(const std::string& theme) {
    site.Publish("v1", R"({"theme_color": ")" + theme + R"(", "zone": {"major": 12,
      "points": [{"lat": 1, "long": 2}], "pois": [{"id": 7, "minor": 3, "trigger_distance": 5}]}})");
  }

  FullscreenLayer& gestures = AddService<FullscreenLayer>();
  MenuController& menu = AddService<MenuController>();
};

TEST_F(StartUpTest, HoldsTheMapUntilTheGuideHasReachedEveryone) {
  Publish("aa0000");
  Run(0.1f);
  EXPECT_FALSE(gestures.enabled() || menu.MainView->Require<Canvas>().enabled());
  Run(3);
  EXPECT_TRUE(gestures.enabled() && menu.MainView->Require<Canvas>().enabled());
  EXPECT_EQ(MobileMapInterface::ThemeColor, Color::Rgb(0xaa0000));
  EXPECT_EQ(MobileMapInterface::Instance->GetPOICount(), 1);
  EXPECT_THAT(LocationServicesManager::Instance->RootZonePolygon, testing::ElementsAre(Vec2(1, 2)));
}

TEST_F(StartUpTest, DownloadsTheSampleAndPlaysItsIntroduction) {
  const sample::SampleSite sample_site(host::SampleFolder());
  venue.content_api = sample_site.content_api();
  // The download has to be over as well: the player is asserted right after the request, with no
  // frame run in between.
  RunUntil([] { return MobileMapInterface::CMS && !ContentController::downloading_content; }, 60);
  const PoiPtr introduction = MobileMapInterface::Instance->GetIntroContent();
  MediaPlayerPtr player;
  ContentController::Instance->retrieveContentAudio(nullptr, *introduction->FirstTexts().audio,
                                                    [&](MediaPlayerPtr ready) { player = ready; });
  ASSERT_TRUE(player);

  float loudest = 0;
  device.sound_sink = [&](std::span<const Vec2> frames) {
    for (const Vec2 frame : frames) loudest = std::max(loudest, frame.x);
  };
  player->Play();
  // Starting at 3000 ms and running for 2 seconds gives the 5000 ms expected below.
  player->SetPlaybackTime(3000);
  Run(2);
  EXPECT_NEAR(device.audio().ms, 5000, 1);
  EXPECT_GT(loudest, 0.05f);
}

TEST_F(StartUpTest, AnUnreadableThemeColourGivesTheVenuesOwn) {
  // Not a hex colour, so the colour set in the fixture has to remain.
  Publish("reddish");
  Run(3);
  EXPECT_EQ(MobileMapInterface::ThemeColor, venue.THEME_COLOR);
}

TEST_F(StartUpTest, AnEmptyGuideIsANetworkErrorUntilThePackageBringsOne) {
  Publish("aa0000");
  support::AnswerHold package;
  const std::string zip = support::ZipOf({{"guide.json", R"({"zone": {}})"}});
  // The first request for the package is answered at once, the second only after Release(). That
  // keeps the error on screen long enough to be checked.
  site.ServeInTurn("/v1.zip", {{zip}, {.body = zip, .before = package.Waiter()}});
  site.Serve(support::ContentSite::kGuide, {""});
  RunUntil([] {
    // Instance is tested first because the controller may not exist yet.
    return ContentController::Instance && ContentController::Instance->content_check_complete;
  });
  Run(1);
  EXPECT_THAT(TextsShown(), testing::IsSupersetOf({"Network Error", "Close"}));
  EXPECT_TRUE(gestures.enabled());
  package.Release();
  RunUntil([] { return MobileMapInterface::CMS != nullptr; });
  Run(1);
  EXPECT_THAT(TextsShown(), testing::IsEmpty());
}

TEST_F(StartUpTest, BeaconReadingsFindTheirPoiAndAreForgottenAfterALongPause) {
  Publish("aa0000");
  Run(3);
  BeaconManager::StartRanging("uuid", menu.node().name());
  for (int i = 0; i < 6; ++i) device.ReportBeacon(12, 3, 2.5f);
  // Both rounds use the same six readings: they are still there after the pause of 19 seconds and
  // gone after the one of 22, so the shorter has to come first.
  for (const auto& [pause, pois] : {std::pair(19, 1u), std::pair(22, 0u)}) {
    scene.SetPaused(true);
    Run(pause);
    scene.SetPaused(false);
    EXPECT_EQ(menu.getClosestPOIs().size(), pois);
  }
}

}  // namespace
}  // namespace guide
