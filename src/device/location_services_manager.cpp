/*
 * Supplies positions from the plugin or from a replayed track, a choice that is made afresh on
 * each call. Update creates the plugin object in the first frame and initializes it once the
 * location permission is given, so calls before that get zeros. Each fix taken through
 * lastUpdateInfo becomes the position that isUserOnsite judges, and that verdict decides whether
 * the next plugin fixes are recorded. The permission request is answered later, by a message to
 * the method that Awake exposes.
 */
#include "device/location_services_manager.h"

#include "core/app_specific_properties.h"
#include "device/gpx_track.h"
#include "device/native_permissions.h"
#include "device/plugin_classes.h"
#include "engine/bridge/device.h"
#include "engine/scene/resources.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/dates.h"
#include "map/map_configurations.h"

namespace guide {
namespace {

using Permissions = NativePermissionsAndroid;

constexpr int kLastSdkWithoutRuntimePermissions = 22;
const std::string kReplyMethod = "LocationServicesManagerAuthorizationResult";
constexpr char kGranted[] = "SUCCESS";
constexpr char kRefused[] = "FAIL";

// While this holds, fixes and floors come from the track and nothing is recorded.
bool ReplaysTrack() {
  return Device::Get().editor_mode || AppSpecificProperties::Instance->UseFakeLocationInProduction;
}

// The zeros put the fix at (0, 0), which isUserOnsite takes for no position at all.
float NoCoordinate() {
  Log("No Location Manager - Returning 0");
  return 0;
}

}  // namespace

void LocationServicesManager::Awake() {
  Instance = this;
  Expose<std::string>(kReplyMethod, [this](std::string message) {
    LocationServicesManagerAuthorizationResult(message);
  });
}

// Read when first needed, so that a venue that does not replay it hears nothing of it.
const std::vector<GPSWaypoint>& LocationServicesManager::TestTrack() const {
  // The flag, not an empty list, marks the track as read, so a missing track is looked for and
  // warned about only once.
  if (!test_track_read_) testPath = GetGPXCoordinateList();
  test_track_read_ = true;
  return testPath;
}

// Polls in each frame until the plugin is initialized, so a permission given at any later moment
// is picked up without a callback.
void LocationServicesManager::Update() {
  if (!LocationManager) LocationManager.emplace();
  if (!LocationManager->IsInitialized() && Permissions::IsLocationGiven()) {
    LocationManager->Initialize(AppSpecificProperties::Instance->USE_INDOOR_ATLAS);
  }
}

GPSWaypoint LocationServicesManager::lastUpdateInfo() {
  GPSWaypoint fix = ReplaysTrack() ? NextTrackPoint() : PluginFix();
  fix.timestamp = IsoTimestamp(Time::Wall());
  // Uses the verdict of the last isUserOnsite call, not one on this new fix. Replayed points stay
  // out of the record.
  if (_lastOnsiteReading && !ReplaysTrack()) Record(fix);
  lastPosition = {fix.Latitude, fix.Longitude};
  return fix;
}

GPSWaypoint LocationServicesManager::NextTrackPoint() {
  if (TestTrack().empty()) return {0, 0, kNoFloor};
  // Advances before reading and wraps at the end: a track of three points gives indices 1, 2, 0,
  // 1. The index then stays on the point just handed out, where getCurrentFloor reads its floor.
  testPathPosition = (testPathPosition + 1) % testPath.size();
  return testPath[testPathPosition];
}

GPSWaypoint LocationServicesManager::PluginFix() const {
  return {_GetCurrentLatitude(), _GetCurrentLongitude(), _GetCurrentFloor()};
}

void LocationServicesManager::Record(const GPSWaypoint& fix) {
  // The index is the next free slot, and the slots from there on are empty. A full array is
  // cleared as a whole and filling restarts at slot 0.
  if (curWayIndex < waypoints.size()) {
    waypoints[curWayIndex++] = fix;
    return;
  }
  waypoints = {};
  curWayIndex = 0;
}

int LocationServicesManager::getCurrentFloor() const {
  if (!ReplaysTrack()) return _GetCurrentFloor();
  return TestTrack().empty() ? kNoFloor : testPath[testPathPosition].Floor;
}

bool LocationServicesManager::isUserOnsite() {
  // The length is in degrees, so (0.0005, 0) counts as no position while (0.002, 0) is judged. The
  // fix fetched here is judged by the next call. Once a position is held this method fetches no
  // more, and relies on other callers of lastUpdateInfo to refresh it.
  if (glm::length(lastPosition) < DistanceDelta) {
    lastUpdateInfo();
    return _lastOnsiteReading = false;
  }
  const VenueSettings& venue = *AppSpecificProperties::Instance;
  const double distance =
      DistanceInMetres(lastPosition.x, lastPosition.y, venue.LOCATION_CENTER_LATITUDE,
                       venue.LOCATION_CENTER_LONGITUDE);
  // The edge belongs to the site: with a radius of 200 metres, a distance of exactly 200 is on
  // site.
  return _lastOnsiteReading = venue.LOCATION_CENTER_RADIUS >= static_cast<float>(distance);
}

void LocationServicesManager::startLocationUpdates() {
  if (LocationManager) LocationManager->StartLocationServices();
}

void LocationServicesManager::stopLocationUpdates() {
  if (LocationManager) LocationManager->StopLocationServices();
}

Vec2 LocationServicesManager::GetCurrentPosition() const {
  if (Device::Get().editor_mode) return {0, 0};
  const Vec2 fix = Device::Get().LastLocation();
  // Swaps the device's order, so (48.1, 11.5) becomes (11.5, 48.1). That is the reverse of
  // lastPosition, and the two must not be mixed.
  return {fix.y, fix.x};
}

float LocationServicesManager::_GetCurrentLatitude() const {
  return LocationManager ? LocationManager->GetCurrentLatitude() : NoCoordinate();
}

float LocationServicesManager::_GetCurrentLongitude() const {
  return LocationManager ? LocationManager->GetCurrentLongitude() : NoCoordinate();
}

// The callbacks are stored before the request goes out, so that the answer finds them. Call this
// after the first Update: without the plugin object nothing is requested and neither callback
// runs.
void LocationServicesManager::Initialize(float Acc, float MinUpdDist,
                                         OnAuthorizationDelegate Success,
                                         OnAuthorizationDelegate Fail) {
  Log("LocationServicesManager->Initialize");
  OnAuthorizationSucceeded = std::move(Success);
  OnAuthorizationFailed = std::move(Fail);
  Initializing = true;
  Accuracy = Acc;
  MinimumUpdateDistance = MinUpdDist;
  Log("_requestLocalizationServicesAuthorization_WhenInUse()");
  _requestLocalizationServicesAuthorization_WhenInUse();
}

void LocationServicesManager::_requestLocalizationServicesAuthorization_WhenInUse() {
  if (!LocationManager) return;
  Permissions::RequestPermission({Permissions::PermissionType::ACCESS_FINE_LOCATION}, node().name(),
                                 kReplyMethod, kGranted, kRefused);
}

void LocationServicesManager::LocationServicesManagerAuthorizationResult(
    const std::string& Message) {
  // Any text other than the granted one counts as a refusal.
  const bool granted = Message == kGranted;
  Log("LocationServicesManager::authorization {}", granted ? "succeeded" : "failed");
  RunIfSet(granted ? OnAuthorizationSucceeded : OnAuthorizationFailed);
}

bool LocationServicesManager::IsExplicitlyEnabledByUser() const {
  // Level 22 reads the stored preference, level 23 asks for the permission itself.
  if (GetSDKLevel() > kLastSdkWithoutRuntimePermissions) return Permissions::IsLocationGiven();
  return Preferences::GetInt(kExplicitlyPermittedLocation) > 0;
}

bool LocationServicesManager::_isLocationServicesEnabled() const {
  return Permissions::IsLocationGiven();
}

bool LocationServicesManager::_isLocationServicesRefused() const {
  return Permissions::IsLocationRefused();
}

int LocationServicesManager::GetSDKLevel() {
  return Plugin::Class(kBuildVersionClass).Field<int>("SDK_INT");
}

std::vector<GPSWaypoint> LocationServicesManager::GetGPXCoordinateList(
    const std::optional<std::string>& gpxPath) {
  const std::string path = gpxPath.value_or(MapConfigurations::getDebugPath());
  std::string text;
  // A given path is read as a file, the default one as a bundled resource. A failed read leaves
  // the text empty, so the single warning below covers a missing source as well as a broken one.
  if (gpxPath) {
    text = ReadFile(path).value_or("");
  } else if (const auto resource = Resources::Load<std::string>(path)) {
    text = *resource;
  }
  std::vector<GPSWaypoint> track = ParseGpxTrack(text);
  if (track.empty()) LogWarning("The test track {} is missing, empty or broken", path);
  return track;
}

}  // namespace guide
