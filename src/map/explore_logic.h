#pragma once

#include <map>

#include "core/guide.h"
#include "engine/render/material.h"
#include "model/gps_waypoint.h"

namespace guide {

class AdminLabel;
class FloorManager;
class GenericPOI;
class GPSReferencePoint;
class NavigationPOI;
class OverviewLabel;
class POILabel;
class WayfindingLogic;
class ZoneLabel;

// The map's content layer: it knows where the real world lies in the model, and owns every label.
class ExploreLogic : public Component {
 public:
  static inline Handle<ExploreLogic> Instance;
  // The same component, for the developer loaders.
  static inline Handle<ExploreLogic> self;
  static inline bool& DEBUG_MODE = SceneStatic(false);
  static inline bool& TourModeEnabled = SceneStatic(false);
  static inline auto& TourPoiList = SceneStatic<std::vector<int>>();

  // Longitude runs along x and latitude along z; the height is that of the surface on show.
  Vec3 plotGPSPoint(float latitude, float longitude, bool maskToGround) const;
  Vec3 plotGPSPoint(const GPSWaypoint& point) const;
  // x is the latitude, y the longitude.
  Vec2 GPSFromWorldPos(Vec3 worldPos) const;
  // The level direction in the scene of a bearing, clockwise from north.
  Vec3 DirectionOfBearing(float degrees) const;
  void InitializeMap();

  ZoneLabel* addZone(std::string name, float latitude, float longitude, int id,
                     std::string subtitle, int floor, std::optional<Color> color = {});
  POILabel* addPointOfInterest(std::string name, int poi_id, float latitude, float longitude,
                               ZoneLabel* zone, std::string subtitle, std::string_view description,
                               bool hasAudio, int floor, std::optional<Color> color = {});
  Node* addAdminPOIs(std::string name, std::string type, float latitude, float longitude, int floor,
                     Action tapCallback);
  void addGuideOverview(std::string name, float latitude, float longitude);
  // An identifier that is in use gives a log line and none.
  Node* displayAdHocPoi(TexturePtr tex, std::string identifier, float lat, float lng, int floor,
                        Action tapCallback);
  Node* displayAdHocPoiWithSize(TexturePtr tex, std::string identifier, float lat, float lng,
                                int floor, float const_size, Action tapCallback);
  Node* displayAdHocPoiWithMaterial(MaterialPtr mat, std::string identifier, float lat, float lng,
                                    int floor, float const_size, Action tapCallback);
  Node* displayAdHocPoiWithMaterialWithNumber(MaterialPtr mat, std::string identifier, float lat,
                                              float lng, int floor, float const_size, int number,
                                              Action tapCallback);
  Node* displayNavigationPoi(TexturePtr tex, TexturePtr icon, float lat, float lng, int floor,
                             Vec3 direction, Action tapCallback);

  void RefreshPOIVisibility();
  void showLabels();
  void hideLabels();
  void showPointsOfInterest();
  void hidePointsOfInterest();
  void showAdminPOIs();
  void hideAdminPOIs();
  void showAllAdHocPois();
  void hideAllAdHocPois();
  void removeAdHocPoi(const std::string& identifier);
  void clearNavPOIs();
  void clearPointsOfInterest();
  void clearAllPOIS();

  POILabel* getPOIByID(int poi_id) const;
  void TemporarilyDisableExpandedPoi();
  bool IsPoiDisabled() const;
  void ReenableAllPois();
  void SetPoiNearby(std::string_view poiId);
  void SetPoiAway(std::string_view poiId);
  void SetPoiVisited(std::string_view poiId);
  void SetPoiUnvisited(std::string_view poiId);
  void CenterOnZone(int zoneId);
  void CenterOnPOI(std::string_view poiId);
  // An action that runs `act` once the floors show `floor`, which may be a while after a flight
  // lands; if they do not within a few seconds, never.
  Action WhenFloorShows(int floor, Action act);
  // Leaves follow-me and shows the gallery with its works where the map's panels leave room.
  void FrameZone(const ZoneLabel& zone, Action finishedCallback = nullptr);
  // Shows the whole floor, walls and all, inside `area` (screen pixels from the lower left). Only
  // the callback runs for a floor that the map does not have.
  void FrameFloor(int floor, Box2 area, Action finishedCallback = nullptr);
  // The part of the screen that the map's cards and buttons leave open.
  static Box2 FreeView();

  // `tourPois` holds POI ids joined by commas.
  void BeginTourMode(std::string tourPois);
  void ShowOnlyTourPois();
  void ShowPOIsOnly();
  void ExitTourMode();
  void ShowAllPoisAndZones();

  Handle<Node> poi_parent;
  Handle<FloorManager> floorManager;
  float xUnitsPerLongitude = 0;
  float zUnitsPerLatitude = 0;
  Handle<Node> gpsReferencePoint1, gpsReferencePoint2;
  Handle<GPSReferencePoint> gpsReferencePoint1Obj, gpsReferencePoint2Obj;

  std::vector<Handle<POILabel>> poiList;
  std::vector<Handle<AdminLabel>> adminPOIList;
  std::vector<Handle<ZoneLabel>> zoneList;
  std::vector<Handle<WayfindingLogic>> kioskList;
  Handle<OverviewLabel> overviewPOI;
  std::map<std::string, Handle<GenericPOI>> adHocPois;
  std::vector<Handle<NavigationPOI>> navigationPOIS;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool IsGeoReferenced() const { return gpsReferencePoint1Obj && gpsReferencePoint2Obj; }
  template <class Label>
  Label* CreateLabel(std::string_view resource, std::string name, GPSWaypoint waypoint);
  GenericPOI* CreateAdHoc(std::string_view resource, std::string identifier, GPSWaypoint waypoint,
                          Action tapCallback);
  POILabel* FindPoi(std::string_view poiId) const;
  void ReleaseZonesFromTour();
  Routine AwaitFloor(int floor, Action act);
};

// Runs `action` on each label that still exists. The list is copied, so it may change meanwhile.
template <class Label, class Call>
void ForEachLabel(std::vector<Handle<Label>> labels, Call action) {
  for (const Handle<Label>& label : labels) {
    if (label) std::invoke(action, *label);
  }
}

}  // namespace guide
