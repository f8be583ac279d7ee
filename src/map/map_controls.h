#pragma once

#include "engine/render/material.h"
#include "model/guide_records.h"

namespace guide {

class ExploreLogic;
class FloorManager;
class MenuController;
class Tarvelon_Camera;
class ZoneHighlighter;

// What screens use to move the map and to put markers on it. Every callback is optional.
class IMapControls : public Component {
 public:
  static inline Handle<IMapControls> Instance;

  void transitionToFloor(int floor, Action callback);
  void didSelectFloor(int floor, Action callback) { transitionToFloor(floor, std::move(callback)); }
  Routine TransitionToFloor(int floor, Action finishedCallback);
  void centerOnPoint(float lat, float lng, int floor, std::string ident, bool addMarker,
                     Action callback);

  void renderAdHocPoi(std::string_view path, std::string identifier, float lat, float lng,
                      int floor, Action onTapAction);
  void renderAdHocPoiWithSize(std::string_view path, std::string identifier, float lat, float lng,
                              int floor, float size, Action onTapAction);
  // All nearby markers share one material, so the latest colour shows on all of them.
  void renderNearbyPOI(float lat, float lng, int floor, Color c, float size, std::string ident,
                       int number, Action onTapAction);
  void removeAdHocPoint(const std::string& ident);

  // These four take the floor number from the floor record's `position`.
  void renderAdminPois(const std::vector<AmenityPtr>& apois);
  void renderMasterpieceIcons(const PoiPtr& masterpiece, Action onTapAction);
  void renderAdminWithContent(const PoiPtr& admin, Action onTapAction);
  void highlightZone(std::vector<QvxLatLng> points, QvxLatLng pt, const QvxFloor& floor,
                     Color color, Action callback);
  void removeZoneHighlight();
  void renderKiosk(const KioskLocation& kl);

  void enableTopDown(Action act);
  void returnToPerspective();
  void rotateCameraToYDeg(float deg, Action act);
  void setZoom(float /*zoomPrecent*/) {}

  Handle<FloorManager> floorManager;
  Handle<Tarvelon_Camera> camera;
  Handle<ExploreLogic> exploreLogic;
  Handle<ZoneHighlighter> zoneHighlighter;
  Handle<MenuController> menuController;
  MaterialPtr nearbyMat;

 protected:
  void Awake() override;
};

// Puts an amenity on the map; a tap on it shows `title` as a toast. One without a point is skipped.
void AddAmenityMarker(const QvxAdminPoi& amenity, int floor, std::function<std::string()> title);

}  // namespace guide
