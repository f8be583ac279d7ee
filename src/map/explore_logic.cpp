/*
 * Ties the scene's ground plane to latitude and longitude and converts points and bearings between
 * the two. Start finds two reference nodes, and InitializeMap derives from them one scale per
 * axis. The conversions measure from the second reference point with those scales, and the point
 * conversions return zeros while either reference is missing. Height is not part of the scales: it
 * comes from a ray cast straight down on the scene.
 */
#include "map/explore_logic.h"

#include "engine/physics/collider.h"
#include "map/developer_aids.h"
#include "map/floors/floor_manager.h"
#include "map/geo_reference.h"
#include "map/map_configurations.h"
#include "map/visibility_managers.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

constexpr float kPlotFromHeight = 500;

GPSReferencePoint* ReferenceOn(const Node* object) {
  return object ? object->Get<GPSReferencePoint>() : nullptr;
}

// Narrows to float only after subtracting. Near 4.9 a float moves in steps of about 0.0000005, so
// rounding first would blur a difference of 0.0001.
float Difference(const SerializableDecimal& a, const SerializableDecimal& b) {
  return static_cast<float>(a.value.ToReal() - b.value.ToReal());
}

}  // namespace

void ExploreLogic::Awake() {
  Instance = self = this;
  // CreateLabel makes nothing without this root.
  poi_parent = CreateNode("Points Of Interest");
  poi_parent->Add<POIVisibilityManager>();
  floorManager = FindComponent<FloorManager>();
}

void ExploreLogic::Start() {
  MapConfigurations::CurrentScene = Scene::Current().name();
  gpsReferencePoint1 = FindNode("GPSReferencePoint1");
  gpsReferencePoint2 = FindNode("GPSReferencePoint2");
  gpsReferencePoint1Obj = ReferenceOn(gpsReferencePoint1);
  gpsReferencePoint2Obj = ReferenceOn(gpsReferencePoint2);
  InitializeMap();
  if (DEBUG_MODE) node().Add<DeveloperAids>();
  if (auto* wayfinding = FindComponent<WayfindingLogic>()) kioskList.emplace_back(wayfinding);
}

// A scale keeps its sign: 200 units for 0.002 degrees gives 100000, and -100000 where x falls as
// longitude rises. The points must differ in both longitude and latitude, since each difference is
// a divisor.
void ExploreLogic::InitializeMap() {
  if (!IsGeoReferenced()) {
    return Log(
        "WARNING: Could not find GPS reference points. Positioning will not function correctly.");
  }
  const GPSReferencePoint &first = *gpsReferencePoint1Obj, &second = *gpsReferencePoint2Obj;
  const Vec3 apart = first.node().position() - second.node().position();
  xUnitsPerLongitude = apart.x / Difference(first.Longitude, second.Longitude);
  zUnitsPerLatitude = apart.z / Difference(first.Latitude, second.Latitude);
}

Vec3 ExploreLogic::plotGPSPoint(float latitude, float longitude, bool maskToGround) const {
  if (!IsGeoReferenced()) return kZero;
  const GPSReferencePoint& anchor = *gpsReferencePoint2Obj;
  const Vec3 origin = anchor.node().position();
  const float x = origin.x + (longitude - anchor.Longitude.value.ToFloat()) * xUnitsPerLongitude;
  const float z = origin.z + (latitude - anchor.Latitude.value.ToFloat()) * zUnitsPerLatitude;

  const bool on_a_floor = floorManager && FloorManager::IsRealFloor(floorManager->currentFloor);
  const LayerMask surface = Layer(on_a_floor ? "Floor_Collider" : "POI_GROUND");
  const Ray down{{x, kPlotFromHeight, z}, -kUp};
  return {x, PointOf(Raycast(down, maskToGround ? surface : kRaycastLayers)).y, z};
}

Vec3 ExploreLogic::plotGPSPoint(const GPSWaypoint& point) const {
  return plotGPSPoint(point.Latitude, point.Longitude, true);
}

// Inverts the x and z steps of plotGPSPoint; the height of `worldPos` plays no part.
Vec2 ExploreLogic::GPSFromWorldPos(Vec3 worldPos) const {
  if (!IsGeoReferenced()) return {0, 0};
  const GPSReferencePoint& anchor = *gpsReferencePoint2Obj;
  const Vec3 offset = worldPos - anchor.node().position();
  return {offset.z / zUnitsPerLatitude + anchor.Latitude.value.ToFloat(),
          offset.x / xUnitsPerLongitude + anchor.Longitude.value.ToFloat()};
}

// Takes only the signs of the scales, so the result has length 1, or is zero before InitializeMap
// has set them.
Vec3 ExploreLogic::DirectionOfBearing(float degrees) const {
  const float radians = glm::radians(degrees);
  return {std::sin(radians) * glm::sign(xUnitsPerLongitude), 0,
          std::cos(radians) * glm::sign(zUnitsPerLatitude)};
}

}  // namespace guide
