/*
 * Turns the requests of screens into floor changes, camera moves, markers and zone highlights. A
 * request that moves the map runs in stages: the floor change comes first, and the camera move,
 * the marker or highlight and the caller's callback follow through nested callbacks. Awake finds
 * the components that these stages use. The camera and the highlighter are tested before use,
 * while the methods that plot a point or add a marker need exploreLogic to be there.
 */
#include "map/map_controls.h"

#include "core/menu_controller.h"
#include "engine/scene/resources.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/floors/floor_transition.h"
#include "map/labels/markers.h"
#include "map/zone_highlighter.h"
#include "ui/toast.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

constexpr Seconds kPauseBeforeCentring = 0.5f;

// AddAmenityMarker is a free function with no handle of its own, so it goes through the shared
// instance, which must exist by then.
ExploreLogic& Labels() { return *ExploreLogic::Instance; }

}  // namespace

void AddAmenityMarker(const QvxAdminPoi& amenity, int floor, std::function<std::string()> title) {
  if (!amenity.point) return;
  // The binding goes by position, not by name, so longitude has to be the point's first member.
  const auto [longitude, latitude] = *amenity.point;
  // The identifier is the latitude followed directly by the longitude: 51.5 and 0.25 give
  // "51.50.25". Two amenities at one point therefore share an identifier.
  Node* object = Labels().addAdminPOIs(fmt::format("{}{}", latitude, longitude), amenity.poi_type,
                                       latitude, longitude, floor, nullptr);
  if (!object) return;
  // The title and the screen position are worked out at the tap, because the camera may have moved
  // and the language changed since the marker was made.
  object->Require<AdminLabel>().onTappedPoi.Add(object, [object, title] {
    const Vec2 on_screen = Camera::Main()->WorldToScreenPoint(object->position());
    Handle(FindComponent<ScreenSpaceToolTip>())->ShowToastAtPosition(title(), on_screen);
  });
}

void IMapControls::Awake() {
  Instance = this;
  // A copy, because renderNearbyPOI writes a colour into it and the loaded material should keep
  // its own.
  nearbyMat = CopyOf(Resources::Load<Material>("Materials/poi_bubble_nearby_mobile"));
  floorManager = FindComponent<FloorManager>();
  camera = FindComponent<Tarvelon_Camera>();
  exploreLogic = FindComponent<ExploreLogic>();
  zoneHighlighter = FindComponent<ZoneHighlighter>();
  menuController = FindComponent<MenuController>();
}

Routine IMapControls::TransitionToFloor(int floor, Action finishedCallback) {
  return BringMapToFloor(this, floor, 0, true, std::move(finishedCallback));
}

void IMapControls::transitionToFloor(int floor, Action callback) {
  StartRoutine(TransitionToFloor(floor, std::move(callback)));
}

// The order is floor, pause, camera, marker, callback. The scene point is worked out once at the
// start and carried through by value.
void IMapControls::centerOnPoint(float lat, float lng, int floor, std::string ident, bool addMarker,
                                 Action callback) {
  const Vec3 point = exploreLogic->plotGPSPoint(lat, lng, true);
  // Captures copies of the identifier and the callback, since this runs after centerOnPoint has
  // returned.
  const Action arrived = [=, this] {
    if (addMarker) renderAdHocPoi("ic_map_poi", ident, lat, lng, floor, nullptr);
    RunIfSet(callback);
  };
  // Following the visitor would take the camera straight back from the point.
  if (camera) camera->detatchFromFollowMeMode();
  transitionToFloor(floor, [=, this] {
    After(kPauseBeforeCentring, [=, this] {
      if (camera) camera->CenterOnPoint(point, arrived);
    });
  });
}

void IMapControls::renderAdHocPoi(std::string_view path, std::string identifier, float lat,
                                  float lng, int floor, Action onTapAction) {
  exploreLogic->displayAdHocPoi(Resources::Load<Texture>(path), std::move(identifier), lat, lng,
                                floor, std::move(onTapAction));
}

void IMapControls::renderAdHocPoiWithSize(std::string_view path, std::string identifier, float lat,
                                          float lng, int floor, float size, Action onTapAction) {
  exploreLogic->displayAdHocPoiWithSize(Resources::Load<Texture>(path), std::move(identifier), lat,
                                        lng, floor, size, std::move(onTapAction));
}

void IMapControls::renderNearbyPOI(float lat, float lng, int floor, Color c, float size,
                                   std::string ident, int number, Action onTapAction) {
  nearbyMat->SetColor("_Color", c);
  nearbyMat->SetFloat("_Alpha", 1);
  exploreLogic->displayAdHocPoiWithMaterialWithNumber(nearbyMat, std::move(ident), lat, lng, floor,
                                                      size, number, std::move(onTapAction));
}

void IMapControls::removeAdHocPoint(const std::string& ident) {
  if (exploreLogic) exploreLogic->removeAdHocPoi(ident);
}

void IMapControls::renderAdminPois(const std::vector<AmenityPtr>& apois) {
  for (const AmenityPtr& amenity : apois) {
    // The start-up controller may come with a later scene than the map's.
    AddAmenityMarker(*amenity, amenity->FloorPosition(), [self = Handle(this), amenity] {
      // Prefers the controller found in Awake, then the shared instance, and uses "en" when there
      // is neither. The handle to this component is tested first because a marker can be tapped
      // after the component has gone.
      const Handle<MenuController> menu =
          self && self->menuController ? self->menuController : MenuController::Instance;
      return amenity->title(menu ? menu->languageSelected : "en").value_or("");
    });
  }
}

void IMapControls::renderMasterpieceIcons(const PoiPtr& masterpiece, Action onTapAction) {
  if (!masterpiece->point) return;
  // Drops the last extension from the icon's file name: "vase.png" loads "export_kiosk/vase".
  const std::string icon = std::filesystem::path(masterpiece->icon).replace_extension();
  // The identifier joins the classification and the id, so "painting" with id 12 becomes
  // "painting12".
  renderAdHocPoi("export_kiosk/" + icon,
                 masterpiece->group_classification + std::to_string(masterpiece->id),
                 masterpiece->point->latitude, masterpiece->point->longitude,
                 masterpiece->FloorPosition(), std::move(onTapAction));
}

void IMapControls::renderAdminWithContent(const PoiPtr& admin, Action onTapAction) {
  renderMasterpieceIcons(admin, std::move(onTapAction));
}

void IMapControls::renderKiosk(const KioskLocation& kl) {
  const Node* marker =
      exploreLogic->displayAdHocPoi(Resources::Load<Texture>("Materials/ic_location"), "Kiosk_POI",
                                    kl.lat, kl.lng, kl.floor, nullptr);
  if (!marker || !WayfindingLogic::Instance) return;
  Node& start = WayfindingLogic::Instance->node();
  // Moves the wayfinding node to the marker in x and z but keeps its own height: a marker at (4,
  // 9, 7) and a node at height 2 give (4, 2, 7).
  start.SetPosition({marker->position().x, start.position().y, marker->position().z});
}

void IMapControls::highlightZone(std::vector<QvxLatLng> points, QvxLatLng pt, const QvxFloor& floor,
                                 Color color, Action callback) {
  const Vec3 point = exploreLogic->plotGPSPoint(pt.latitude, pt.longitude, true);
  // Copies the floor's number, because the floor is a reference that may no longer be valid when
  // this runs. The callback runs even without a highlighter.
  const Action highlight = [=, this, number = floor.position] {
    if (zoneHighlighter) zoneHighlighter->highlightZone(points, color, number);
    RunIfSet(callback);
  };
  // The highlight is handed to the camera's top-down move, so it is not requested until the floor
  // change has called back.
  transitionToFloor(floor.position, [=, this] {
    if (camera) camera->enableTopDownDetatch(point, highlight);
  });
}

void IMapControls::removeZoneHighlight() {
  if (zoneHighlighter) zoneHighlighter->disableEffect();
}

void IMapControls::enableTopDown(Action act) {
  if (camera) camera->enableTopDownDetatch(std::move(act));
}

void IMapControls::returnToPerspective() {
  if (camera) camera->returnToPerspective();
}

void IMapControls::rotateCameraToYDeg(float deg, Action act) {
  if (camera) camera->SetCameraYRotation(deg, std::move(act));
}

}  // namespace guide
