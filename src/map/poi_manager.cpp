/*
 * Keeps the list of POI labels, finds a label by its POI, and can keep selecting the label nearest
 * to the point the camera looks at. setupPOIManager fills both the list and the map, so it must
 * run before the other methods have labels to work on. In the selection loop FindClosestPoi
 * proposes a label, IsObstructed may reject it, and MakeCurrent moves the selection and records it
 * in currentPOI.
 */
#include "map/poi_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"

namespace guide {
namespace {

constexpr Seconds kSelectionInterval = 0.25f;
constexpr float kSelectionReach = 75;

bool IsCandidate(const POILabel& label, const Camera& camera) {
  const Node* bubble = label.ShownBubble();
  if (!bubble || label.TemporarilyDisabled) return false;
  const Mat4 to_clip = camera.ProjectionMatrix() * camera.ViewMatrix() * bubble->world_matrix();
  if (!IsInView(Mesh::Quad()->bounds(), to_clip)) return false;
  // The first test matters: without it a label with no zone would match whenever no zone is
  // activated, as both pointers would be null.
  if (label.Zone && label.Zone.get() == ZoneLabel::ActivatedZone.get()) return true;
  return ExploreLogic::TourModeEnabled && label.isOnTour && label.VisibleOnCurrentFloor();
}

bool IsObstructed(const POILabel& label, const Camera& camera) {
  const Vec3 from = label.node().position();
  // The ray runs from the label towards the camera. A miss, or a hit on the node tagged
  // MainCamera, leaves the label unobstructed.
  const auto hit =
      Raycast({from, Normalized(camera.node().position() - from)}, Layer("selected_poi_colliders"));
  return hit && hit->collider->node().tag != "MainCamera";
}

}  // namespace

void POI_Manager::Awake() {
  Instance = this;
  mainCam = FindNode("Tarvelon_Camera");
  floorManager = FindComponent<FloorManager>();
}

void POI_Manager::setupPOIManager(std::vector<Handle<POILabel>> labels) {
  poiList = std::move(labels);
  POILabelMap.clear();
  for (const Handle<POILabel>& label : poiList) {
    label->PoiManager = this;
    // emplace keeps the first label of a repeated POI and reports the second. By then poiList has
    // already been replaced and the map partly filled.
    if (!POILabelMap.emplace(label->PointOfInterest, label).second) {
      throw std::invalid_argument(
          fmt::format("duplicate key: POI {} has two labels", label->poi_id));
    }
  }
}

POILabel* POI_Manager::GetPOILabel(const PoiPtr& poi) const {
  const auto entry = POILabelMap.find(poi);
  return entry == POILabelMap.end() ? nullptr : entry->second.get();
}

void POI_Manager::SetPoiSelected(const POILabel* poi) {
  ForEachLabel(poiList, [poi](POILabel& label) {
    // Calls only the chosen label and those now selected; the rest are left alone. currentPOI is
    // not set here but in MakeCurrent.
    if (label.poi_id == poi->poi_id || label.isSelected)
      label.SetSelected(label.poi_id == poi->poi_id);
  });
  if (ZoneLabel::ActivatedZone) ZoneLabel::ActivatedZone->Collapse();
}

void POI_Manager::SetPoiAsUnselected(const POILabel* poi) {
  if (currentPOI == poi) currentPOI = nullptr;
}

void POI_Manager::SetPoisZWriteOff() {
  ForEachLabel(poiList, [](POILabel& label) { label.UseDepthBuffer(false); });
}

void POI_Manager::SetPoisZWriteOn() {
  ForEachLabel(poiList, [](POILabel& label) { label.UseDepthBuffer(true); });
}

void POI_Manager::DisableAutoExpand() {
  canAutoExpand = false;
  currentPOI = nullptr;
}

Routine POI_Manager::selectClosestPOI() {
  co_await Wait(kSelectionInterval);
  currentPOI = nullptr;
  for (;;) {
    if ((ZoneLabel::ActivatedZone || ExploreLogic::TourModeEnabled) && canAutoExpand) {
      const Camera& camera = *Camera::Main();
      // When the look ray meets no ground, the selection stays as it was.
      if (const auto aim = Raycast(camera.LookRay(), Layer("Ground") | Layer("Floor_Collider"))) {
        POILabel* closest = FindClosestPoi(aim->point);
        // If the nearest label is obstructed, nothing is selected; the second nearest is not
        // tried.
        MakeCurrent(closest && !IsObstructed(*closest, camera) ? closest : nullptr);
      }
    }
    co_await Wait(kSelectionInterval);
  }
}

POILabel* POI_Manager::FindClosestPoi(Vec3 aim) const {
  POILabel* closest = nullptr;
  float least = kSelectionReach;
  for (POILabel* label : poiList) {
    if (!label || !IsCandidate(*label, *Camera::Main())) continue;
    // The mask removes height, so an offset of (3, 40, 4) counts as 5.
    const float distance = glm::length((label->node().position() - aim) * Vec3(1, 0, 1));
    // A label exactly 75 away is out of reach, and of two equally near the earlier in the list
    // wins.
    if (distance >= least) continue;
    least = distance;
    closest = label;
  }
  return closest;
}

void POI_Manager::MakeCurrent(POILabel* label) {
  // Without this return the loop would select the same label again at every pass and collapse the
  // activated zone each time.
  if (label && currentPOI && label->poi_id == currentPOI->poi_id) return;
  if (currentPOI) currentPOI->SetSelected(false);
  if (label) SetPoiSelected(label);
  currentPOI = label;
}

}  // namespace guide
