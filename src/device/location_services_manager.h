#pragma once

#include <array>

#include "device/positioning_plugin.h"
#include "model/geo.h"
#include "model/gps_waypoint.h"

namespace guide {

// The one source of the visitor's position: the positioning plugin, or the recorded test track.
class LocationServicesManager : public Component {
 public:
  using OnAuthorizationDelegate = Action;

  // The preference that stands in for the location permission on systems too old to ask for it.
  static constexpr char kExplicitlyPermittedLocation[] = "ExplicitlyPermittedLocation";
  // Degrees from (0, 0) within which a position counts as none.
  static constexpr float DistanceDelta = 0.001f;

  static inline Handle<LocationServicesManager> Instance;

  // The newest fix, which also becomes `lastPosition`. Each call moves the test track on a point.
  GPSWaypoint lastUpdateInfo();
  int getCurrentFloor() const;
  // Judges `lastPosition`. Without one it fetches a fix and answers false.
  bool isUserOnsite();
  void startLocationUpdates();
  void stopLocationUpdates();
  // The system's own last fix: x longitude, y latitude.
  Vec2 GetCurrentPosition() const;
  void setRootZone(std::span<const QvxLatLng> points) { RootZonePolygon = LatLonPolygon(points); }

  // Asks for the location permission. The callbacks stay stored, so wrap them in WhileAlive.
  void Initialize(float Acc, float MinUpdDist, OnAuthorizationDelegate Success,
                  OnAuthorizationDelegate Fail);
  void LocationServicesManagerAuthorizationResult(const std::string& Message);
  bool IsExplicitlyEnabledByUser() const;
  bool IsEnabledByUser() const { return _isLocationServicesEnabled(); }
  bool IsRefusedByUser() const { return _isLocationServicesRefused(); }
  bool _isLocationServicesEnabled() const;
  bool _isLocationServicesRefused() const;
  bool EnsureLocationManagerExists() const { return LocationManager.has_value(); }
  bool IsInitializing() const { return Initializing; }
  int _GetCurrentFloor() const { return LocationManager ? LocationManager->GetCurrentFloor() : 0; }
  void Deinitialize() {}
  void recordPath() {}

  static int GetSDKLevel();
  static bool IsPointInPolygon4(std::span<const Vec2> polygon, Vec2 testPoint) {
    return guide::IsPointInPolygon4(polygon, testPoint);
  }
  // From that file, or without a path from the venue's test track.
  static std::vector<GPSWaypoint> GetGPXCoordinateList(
      const std::optional<std::string>& gpxPath = {});

  // None until the first frame.
  std::optional<IndoorAtlas::IALocationManager> LocationManager;
  float Accuracy = 0;
  float MinimumUpdateDistance = 0;
  bool Initializing = false;
  // In both, x is the latitude and y the longitude.
  Vec2 lastPosition{0};
  std::vector<Vec2> RootZonePolygon;
  // Recent fixes on site.
  std::array<std::optional<GPSWaypoint>, 20> waypoints;
  size_t curWayIndex = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  GPSWaypoint NextTrackPoint();
  GPSWaypoint PluginFix() const;
  void Record(const GPSWaypoint& fix);
  float _GetCurrentLatitude() const;
  float _GetCurrentLongitude() const;
  void _requestLocalizationServicesAuthorization_WhenInUse();

  bool _lastOnsiteReading = false;
  const std::vector<GPSWaypoint>& TestTrack() const;

  mutable std::vector<GPSWaypoint> testPath;
  mutable bool test_track_read_ = false;
  size_t testPathPosition = 0;
  OnAuthorizationDelegate OnAuthorizationSucceeded;
  OnAuthorizationDelegate OnAuthorizationFailed;
};

}  // namespace guide
