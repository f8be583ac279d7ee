/*
 * Walks the permission steps by script through the running app and checks where the visitor ends
 * up. Two tables drive the bulk of it: ways through the first walk, and ways through a second walk
 * started from the follow-me button. The same outcomes are read throughout: whether the download
 * gate is open, whether the map follows the visitor, and whether the map can be touched. Single
 * tests after the tables cover moments in between, such as a waiting system prompt or a change of
 * Wi-Fi. App settings are reached through instances, so they are changed only after Launch.
 */
#include "core/app_specific_properties.h"
#include "device/system_permissions_manager.h"
#include "engine/input/gestures.h"
#include "map/camera/map_camera.h"
#include "map/floors/floor_manager.h"
#include "map/labels/zone_label.h"
#include "permissions/closing_steps.h"
#include "permissions/introduction_position.h"
#include "permissions/wifi_step.h"
#include "support/app_test.h"
#include "ui/dialogs.h"

namespace guide {
namespace {

const std::string kAtVenue = "until AtLocationButton\ntap AtLocationButton\n";
const std::string kAllow = "until AllowLocationButtonClicked\ntap AllowLocationButtonClicked\n";
const std::string kFarAway = "device location 40.7 -74 0\n";

// The flag that holds back the content download until the visitor is through the permission steps.
bool GateIsOpen() { return SystemPermissionsManager::Instance->SafeToStartDL; }
bool IsFollowing() { return Tarvelon_Camera::Instance->isFollowMeModeActive; }
size_t AmenitiesShown() {
  return std::ranges::count(drive::LabelsOnScreen(), "amenity", &drive::LabelSighting::kind);
}

// A row of the first table. `followed` is the expected result, and `arrange` changes settings
// between Launch and the script; as a plain function pointer it accepts lambdas without captures.
struct WayOut {
  std::string name;
  // It ends with the last thing that the visitor does before the gate may open.
  std::string script;
  // What they are told, if anything.
  std::string message = {};
  bool followed = false;
  void (*arrange)() = [] {};
};

// The suite below takes its test names from this output, so a name must be unique and consist of
// letters, digits or underscores.
void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

// A named function, so that rows of both tables can point to it and single tests can call it.
void RequireWifi() { AppSpecificProperties::Instance->REQUIRES_WIFI = true; }

// A script that stops early relies on the app going on by itself: ReturningOnSite merely grants
// the permission. FoundAboveNothing raises LOCATION_CENTER_RADIUS to 5000 for a position 0.03° of
// latitude, about 3.3 km, north of the 42.45 used in other rows, and expects no following there. A
// location on floor 7, which the model lacks, is not followed either, whereas a preview set to
// floor 7 does not keep the visitor from being followed.
const WayOut kWaysOut[] = {
    {"LocationNotRequired", "", "", false,
     [] { AppSpecificProperties::LOCATION_REQUIRED = false; }},
    {"NotAtTheVenue", "until NotAtLocationButton\ntap NotAtLocationButton"},
    {"NoThanks", kAtVenue + "until NoThanksButtonClicked\ntap NoThanksButtonClicked"},
    {"RefusedBefore", "device permission refused\n" + kAtVenue, "in the settings panel."},
    {"RefusedNow", "device permission will-refuse\n" + kAtVenue + kAllow, "in the settings Panel "},
    {"NotFound", kFarAway + kAtVenue + kAllow, "The app could not locate you onsite"},
    {"Found", kAtVenue + kAllow, "", true},
    // One reading 1 km off, taken by the search's check at 8 s and by at most one of the
    // marker's polls, between readings in the Entrance Hall.
    {"FoundWithAStrayReading",
     kAtVenue + kAllow +
         "until \"Locating you\"\nwait 7\ndevice location 42.459 -73.25 -100000\nwait 1.8\n"
         "device location 42.45 -73.25 0",
     "", true},
    {"FoundOutdoors", "device location 42.44991 -73.25049 -100000\n" + kAtVenue + kAllow, "", true},
    {"FoundOnAFloorThatTheModelLacks", "device location 42.45 -73.25 7\n" + kAtVenue + kAllow},
    {"FoundAboveNothing", "device location 42.48 -73.25 -100000\n" + kAtVenue + kAllow, "", false,
     [] { AppSpecificProperties::Instance->LOCATION_CENTER_RADIUS = 5000; }},
    {"PreviewOnAFloorThatTheModelLacks", kAtVenue + kAllow, "", true,
     [] { FindComponent<IntroductionPosition>()->FLOOR = 7; }},
    {"ReturningOnSite", "device permission granted", "", true},
    {"ReturningOffSite", kFarAway + "device permission granted"},
    {"WifiRefused", "device wifi off\n" + kAtVenue + "until RefuseWifiButton\ntap RefuseWifiButton",
     "", false, RequireWifi},
    {"WifiJoined",
     "device wifi off\n" + kAtVenue +
         "until \"please connect to wifi:\"\nwait 5\ndevice wifi on\nuntil \"WiFi Connected!\"\n" +
         kAllow,
     "", true, RequireWifi},
    {"BluetoothRequired", kAtVenue + kAllow, "", true,
     [] { AppSpecificProperties::Instance->REQUIRES_BLE = true; }},
};

struct PermissionFlowEnd : support::AppTest, testing::WithParamInterface<WayOut> {};

TEST_P(PermissionFlowEnd, OpensTheGateAndLeavesAMapThatTakesTouches) {
  const WayOut& way = GetParam();
  Launch();
  way.arrange();
  Play(way.script);
  // Asserted, not just expected, because the map looked for below comes after the gate opens.
  ASSERT_TRUE(visitor->WaitFor(GateIsOpen));
  if (!way.message.empty()) {
    visitor->Until(way.message);
    Play("until Close\ntap Close");
  }
  Play("until Maps\nwait 1");
  EXPECT_TRUE(SpinnerDialog::Instance->IsClosed());
  EXPECT_TRUE(FindComponent<FullscreenLayer>()->enabled());
  // The middle of the screen must be free, or a leftover layer would swallow touches meant for the
  // map.
  EXPECT_FALSE(IsCoveredByWidgets(Screen().size() * 0.5f));
  // With location not required, the button must be absent.
  EXPECT_EQ(Sees("FollowMeUIButton"), AppSpecificProperties::LOCATION_REQUIRED);
  EXPECT_EQ(IsFollowing(), way.followed);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PermissionFlowEnd, testing::ValuesIn(kWaysOut),
                         testing::PrintToStringParamName());

// The step walked a second time, from the permission check dialog, by a visitor on site who said
// "No thanks" at the welcome.
struct WayBackIn {
  std::string name;
  std::string script;
  bool followed = true;
  void (*arrange)() = [] {};
};

void PrintTo(const WayBackIn& way, std::ostream* out) { *out << way.name; }

// Starts on the map: the follow-me button opens the check dialog, whose location button leads back
// to the question about the venue.
const std::string kAgain =
    "tap FollowMeUIButton\nuntil LocationButton\ntap LocationButton\n" + kAtVenue;

// Scripts change the device at the moment that matters. FoundAfterNotOnsite moves the visitor to
// the venue only after the dialog is closed and then waits ten seconds, so being found late must
// still lead to following.
const WayBackIn kWaysBackIn[] = {
    {"Allowed", kAgain + kAllow},
    {"Refused",
     "device permission will-refuse\n" + kAgain + kAllow + "until \"settings Panel\"\ntap Close",
     false},
    {"FoundAfterNotOnsite",
     kFarAway + kAgain + kAllow +
         "until \"Not Onsite\"\ntap Close\nwait 1\ndevice location 42.45 -73.25 0\nwait 10"},
    {"AfterTheWifiStep",
     "device wifi off\n" + kAgain + "until \"please connect to wifi:\"\ndevice wifi on\n" + kAllow,
     true, RequireWifi},
    // A tab round trip tried under the step, by a visitor found only after the search began.
    {"TabRoundTripUnderTheStep",
     kAgain + "until WhatToSeeTabClicked\ntap WhatToSeeTabClicked\nwait 1\ntap MapTabClicked\n" +
         kFarAway + kAllow + "wait 2\ndevice location 42.45 -73.25 0"},
    {"AfterTheBackground", kAgain +
                               "until AllowLocationButtonClicked\ndevice background on\nwait 3\n"
                               "device background off\nwait 1\n" +
                               kAllow},
    // The tabs wait while the map shows where the visitor will be, as on the first walk.
    {"TabsPressedUnderThePreview",
     kAgain + "until WhatToSeeTabClicked\nwait 1\ntap WhatToSeeTabClicked\n" + kAllow},
};

struct LocationStepAgain : support::AppTest,
                           testing::WithParamInterface<std::tuple<WayBackIn, host::DeviceKind>> {};

TEST_P(LocationStepAgain, EndsWithAMapThatTakesTouches) {
  const auto& [way, device_kind] = GetParam();
  // Chosen before Launch, so the app starts on that device.
  options.device = device_kind;
  Launch();
  // The first walk, identical for each row, ends with a refusal and leaves the visitor on the map
  // without being followed.
  Play(kAtVenue + "until NoThanksButtonClicked\ntap NoThanksButtonClicked\nuntil Maps 30\nwait 3");
  // Comes after the first walk, so a Wi-Fi requirement affects just the second.
  way.arrange();
  Play(way.script + "\nwait 8");
  EXPECT_TRUE(SpinnerDialog::Instance->IsClosed());
  EXPECT_TRUE(FindComponent<FullscreenLayer>()->enabled());
  EXPECT_TRUE(Sees("FollowMeUIButton"));
  EXPECT_EQ(IsFollowing(), way.followed);
  // Labels that were hidden for the step must be back.
  EXPECT_TRUE(std::ranges::any_of(drive::LabelsOnScreen(),
                                  [](const auto& label) { return label.kind == "zone"; }));
  // A drag leaves follow-me and moves the map.
  const Vec3 before = Tarvelon_Camera::Instance->node().position();
  Play("drag 50% 50% 70% 50% 0.3\nwait 1");
  EXPECT_GT(glm::distance(before, Tarvelon_Camera::Instance->node().position()), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, LocationStepAgain,
                         testing::Combine(testing::ValuesIn(kWaysBackIn),
                                          testing::Values(host::DeviceKind::kPhone,
                                                          host::DeviceKind::kTablet)),
                         [](const auto& info) {
                           // Each row runs on both devices, giving names such as AllowedOnPhone
                           // and AllowedOnTablet.
                           const bool phone = std::get<1>(info.param) == host::DeviceKind::kPhone;
                           return std::get<0>(info.param).name + (phone ? "OnPhone" : "OnTablet");
                         });

using PermissionFlow = support::AppTest;

TEST_F(PermissionFlow, HoldsTheDownloadBackWhileTheSystemPromptWaitsForItsAnswer) {
  Launch();
  // Makes the system ask and wait, where the other scripts have the device answer at once.
  device().prompt_for_permission = true;
  // Twenty seconds without an answer must not count as one.
  Play(kAtVenue + kAllow + "until GrantPermission\nwait 20");
  EXPECT_FALSE(GateIsOpen());
  Play("tap GrantPermission\nuntil \"Locating you\"\nuntil Maps");
  EXPECT_TRUE(IsFollowing());
}

TEST_F(PermissionFlow, ShowsThatItIsBusyFromLocatingToTheFirstGuide) {
  Launch();
  Play(kAtVenue + kAllow + "until \"Locating you\"");
  // The tab bar comes with the first guide, and the download's bar with it.
  for (int frame = 0; !Sees("Maps"); ++frame) {
    ASSERT_TRUE(Sees("Locating you") || Sees("Checking for new content")) << "frame " << frame;
    visitor->Do("wait 0.05");
  }
}

TEST_F(PermissionFlow, IsTakenUpAgainByTheFollowMeButton) {
  // This start puts the question away unseen; the permission is then withdrawn.
  Launch();
  // A copy, so the original position survives the move away and can be put back once the map is
  // reached.
  const auto entrance = device().location;
  Play(kFarAway + "device permission granted");
  ReachTheMap();
  device().location = entrance;
  // The permission is no longer granted after this, but the next request will be, which lets the
  // dialog offer the location step again.
  Play("device permission will-grant\nwait 2\ntap FollowMeUIButton\nuntil LocationButton");
  // The dialog lists only what is lacking, here the location.
  EXPECT_FALSE(Sees("WifiButton") || Sees("BluetoothButton"));
  Play("tap LocationButton\n" + kAtVenue + kAllow);
  EXPECT_TRUE(visitor->WaitFor(IsFollowing));
  Play("until FollowMeUIButton\nuntil \"Entrance Hall\"");
}

TEST_F(PermissionFlow, CheckDialogRefersToTheSettingsAndFollowsOnceTheyAllowIt) {
  ReachTheMap();
  // The permission is granted while the dialog is open for the second time. The dialog must then
  // close within the given time without a tap, and following must start by itself.
  Play(R"(device permission refused
          tap FollowMeUIButton
          until LocationButton
          tap LocationButton
          until "Enable Location"
          until SettingsAction
          tap SettingsAction
          wait 1
          tap FollowMeUIButton
          until LocationButton
          device permission granted
          gone LocationButton 1)");
  EXPECT_TRUE(visitor->WaitFor(IsFollowing));
  Play("expect floor 0");
}

TEST_F(PermissionFlow, AWifiStepThatCannotBeRefusedSaysSoInASystemMessage) {
  Launch();
  RequireWifi();
  Play("device wifi off\n" + kAtVenue + "until RefuseWifiButton");
  // Set once the step is showing and before the tap, so the refusal meets a step that may not be
  // skipped.
  PermissionsWifiScreen::Instance->DoNextScreen = false;
  // Confirming the message leads back to the same step, with the gate still closed.
  Play("tap RefuseWifiButton\nuntil \"Wifi Required\"\ntap OK\nuntil RefuseWifiButton");
  EXPECT_FALSE(GateIsOpen());
  Play("device wifi on\nuntil \"WiFi Connected!\"\ngone \"WiFi Connected!\" 4");
}

TEST_F(PermissionFlow, TheMapFliesToThePreviewWhileWifiConnectedShows) {
  Launch();
  RequireWifi();
  Play("device wifi off\n" + kAtVenue + "until \"please connect to wifi:\"\nwait 5");
  // The Wi-Fi step has been up for five seconds and no floor is shown yet, so the floor found
  // later is due to the flight to the preview.
  EXPECT_EQ(FloorManager::Instance->currentFloor, kNoFloor);
  Play("device wifi on\nuntil \"WiFi Connected!\"\ngone \"WiFi Connected!\" 4");
  // Compared when the message has gone but before the location question is answered, so the
  // preview cannot be mistaken for the visitor's own position.
  EXPECT_EQ(FloorManager::Instance->currentFloor,
            FindComponent<IntroductionPosition>()->FloorNumber());
  // The walk must still go on to the location question.
  Play(kAllow);
}

TEST_F(PermissionFlow, AVisitorFoundAfterNotOnsiteKeepsTheOpenGalleryAndTheSpinnerOfOthers) {
  Launch();
  Play(kFarAway + kAtVenue + kAllow + "until \"Not Onsite\"\ntap Close\nuntil Maps\nwait 1");
  Play("tap \"Entrance Hall\"\nuntil ZonePage\nwait 1");
  // Counted with the gallery open, as the value that must not change when the visitor is found.
  const size_t amenities = AmenitiesShown();
  // Stands for a spinner that another part of the app has opened; the late location result must
  // not close it.
  SpinnerDialog::Instance->showDialog("Checking for new content");
  Play("device location 42.45 -73.25 0\nwait 8");
  EXPECT_TRUE(ZoneLabel::ActivatedZone);
  // Being found must not pull the visitor out of the gallery they are looking at.
  EXPECT_FALSE(IsFollowing());
  EXPECT_EQ(AmenitiesShown(), amenities);
  EXPECT_TRUE(Sees("Checking for new content"));
}

TEST_F(PermissionFlow, NotificationStepLocatesThenWelcomesAndCloses) {
  ReachTheMap();
  // Started directly, because the walk that ReachTheMap plays does not have to pass through this
  // step.
  PermissionsNotifyMeScreen::Instance->Initialize();
  Play(R"(until "Locating you..."
          until "Welcome to the Quenby"
          until NotifyMeButton
          tap NotifyMeButton
          gone NotifyMeButton)");
  EXPECT_EQ(log.Count("NOT ON SITE!"), 1);
}

}  // namespace
}  // namespace guide
