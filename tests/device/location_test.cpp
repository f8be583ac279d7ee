/*
 * Checks how location permission, the visitor's position and the venue's settings decide whether
 * the visitor counts as on site. The fixture places the device at the centre of a venue with a
 * radius of 200 metres, and the tests change the permission, position or settings and then step
 * time. The location manager supplies permission and position, and the permissions manager turns
 * them into a status that starts or stops location updates. The last test replaces the device's
 * position with a recorded track.
 */
#include "core/messenger.h"
#include "device/gpx_track.h"
#include "device/location_services_manager.h"
#include "device/system_permissions_manager.h"
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "map/map_configurations.h"
#include "support/device_test.h"

namespace guide {
namespace {

using host::Permission;
using testing::ElementsAre;
using enum SystemPermissionsManager::UserOnsiteStatus;

// Both values are exact as floats, so the centre itself brings in no rounding error.
constexpr float kLatitude = 42.5f, kLongitude = -73.25f;

class LocationTest : public support::DeviceTest {
 protected:
  LocationTest() {
    venue.LOCATION_CENTER_LATITUDE = kLatitude;
    venue.LOCATION_CENTER_LONGITUDE = kLongitude;
    venue.LOCATION_CENTER_RADIUS = 200;
    device.location = {kLatitude, kLongitude, 2};
  }

  void StandNorthOfTheCentre(float metres) {
    // A degree of latitude is about 111 km, so 199 metres come to roughly 0.0018 degrees.
    device.location.latitude = kLatitude + metres / 111'189.3;
    location.lastUpdateInfo();
  }

  LocationServicesManager& location = AddService<LocationServicesManager>();
  SystemPermissionsManager& permissions = AddService<SystemPermissionsManager>();
};

TEST_F(LocationTest, ThePermissionsAnswerComesBackThroughTheBridge) {
  const std::pair<Permission, std::string> cases[] = {{Permission::kWillGrant, "yes"},
                                                      {Permission::kWillRefuse, "no"},
                                                      {Permission::kGranted, "yes"},
                                                      {Permission::kRefused, "no"}};
  Run(0.1f);
  for (const auto& [state, expected] : cases) {
    device.permission = state;
    std::string answers;
    location.Initialize(
        1, 1, [&] { answers += "yes"; }, [&] { answers += "no"; });
    // Even a permission already decided is not answered within the call. Collecting the answers in
    // a string also shows a callback that runs twice.
    EXPECT_EQ(answers, "");
    Run(1);
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(location.IsExplicitlyEnabledByUser(), expected == "yes");
    EXPECT_EQ(location.IsRefusedByUser(), expected == "no");
  }
}

TEST_F(LocationTest, APromptWaitsForTheVisitor) {
  device.prompt_for_permission = true;
  Run(0.1f);
  // Both callbacks may be null.
  location.Initialize(1, 1, nullptr, nullptr);
  Run(5);
  EXPECT_TRUE(device.permission_prompt_showing());
  EXPECT_EQ(permissions.CurrentUserLocationStaus, UserLocationUnknown);
  device.AnswerPermissionPrompt(true);
  Run(3);
  EXPECT_EQ(permissions.CurrentUserLocationStaus, UserLocationOnsite);
  EXPECT_EQ(location.lastUpdateInfo().Floor, 2);
}

TEST_F(LocationTest, OldSystemsGoByThePreferenceAndSomeVenuesNeedWifi) {
  device.permission = Permission::kGranted;
  // Android asks for permissions at run time from API level 23. Below that the granted state is
  // not enough, and the stored preference decides.
  device.sdk_level = 22;
  EXPECT_FALSE(location.IsExplicitlyEnabledByUser());
  Preferences::SetInt("ExplicitlyPermittedLocation", 1);
  EXPECT_TRUE(location.IsExplicitlyEnabledByUser());

  // Missing wifi matters only once the venue requires it.
  device.wifi = false;
  EXPECT_TRUE(permissions.onSitePermissionsEnabled());
  venue.REQUIRES_WIFI = true;
  EXPECT_FALSE(permissions.onSitePermissionsEnabled());
}

TEST_F(LocationTest, UpdatesStartOnArrivalAndStopAtTheSixthReadingOffSite) {
  int broadcasts = 0;
  Messenger<bool>::AddListener(MessengerMessageType::UserLocationOnSite,
                               {&location, [&](bool) { ++broadcasts; }});
  device.permission = Permission::kGranted;
  Run(0.5f);
  // One metre inside the radius; the later position is one metre outside.
  StandNorthOfTheCentre(199);
  Run(2);
  EXPECT_EQ(broadcasts, 2);
  EXPECT_TRUE(device.location_updates);

  StandNorthOfTheCentre(201);
  Run(5);
  EXPECT_EQ(permissions.CurrentUserLocationStaus, UserLocationOffsite);
  // Five seconds off site are not yet enough to stop the updates; one more second brings the sixth
  // reading.
  EXPECT_TRUE(device.location_updates);
  Run(1);
  EXPECT_FALSE(device.location_updates);
  EXPECT_EQ(broadcasts, 2);
}

TEST_F(LocationTest, ASearchsActionSeesTheVisitorOnSiteAndMayStartAnother) {
  device.permission = Permission::kGranted;
  std::vector<SystemPermissionsManager::UserOnsiteStatus> seen;
  const Action note = [&] { seen.push_back(permissions.CurrentUserLocationStaus); };
  permissions.InitiateOnsiteSearch([&] {
    note();
    // Starts a search from inside the action of another. The second entry in the list shows that
    // the new search is not lost when the first one finishes.
    permissions.InitiateOnsiteSearch(note);
  });
  Run(6);
  EXPECT_THAT(seen, ElementsAre(UserLocationOnsite, UserLocationOnsite));
}

TEST_F(LocationTest, ATrackIsReplayedFromItsSecondPointInALoop) {
  // Nothing is said of a track that is not to be used.
  Run(1);
  location.lastUpdateInfo();
  location.getCurrentFloor();
  EXPECT_EQ(log.Count("test track"), 0);
  // The track is now wanted but none is registered: the visitor is off site, the floor is unknown,
  // and the log mentions it once for both calls.
  venue.UseFakeLocationInProduction = true;
  EXPECT_FALSE(location.isUserOnsite());
  EXPECT_EQ(location.getCurrentFloor(), kNoFloor);
  EXPECT_EQ(log.Count("test track"), 1);

  Resources::Register<std::string>(MapConfigurations::getDebugPath(), [] {
    return std::make_shared<std::string>(R"(<gpx><trk><trkseg>
      <trkpt lat="1" lon="5"><desc>floor=2;note=stairs;floor=3</desc></trkpt>
      <trkpt lat="north" lon="5"/><trkpt lat="9" lon="5"><desc>floor=up</desc></trkpt>
      <trkpt lat="2" lon="5"><desc>Floor=2</desc></trkpt><trkpt lat="3" lon="5"/>
      </trkseg></trk></gpx>)");
  });
  // A second manager, made after the track is registered; the first had none to load.
  auto& replay = AddService<LocationServicesManager>();
  // Points with an unreadable latitude or floor are dropped, leaving 1, 2 and 3. The last "floor="
  // in a description counts, so point 1 is on floor 3, while "Floor=2" with a capital is not
  // recognised. Replay starts at the second point and wraps round: 2, 3, 1, 2.
  const std::pair<float, int> fixes[] = {{2, kNoFloor}, {3, kNoFloor}, {1, 3}, {2, kNoFloor}};
  for (const auto& [latitude, floor] : fixes) {
    // This call moves the replay on by one point; asking for the floor does not, so the order
    // matters.
    EXPECT_EQ(replay.lastUpdateInfo().Latitude, latitude);
    EXPECT_EQ(replay.getCurrentFloor(), floor);
  }
  // Broken XML gives an empty track.
  EXPECT_TRUE(ParseGpxTrack("<gpx><trkpt lat=").empty());
}

}  // namespace
}  // namespace guide
