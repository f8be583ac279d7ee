/*
 * Creates, shows, refreshes and destroys the labels on the map. CreateLabel instantiates a prefab
 * under `poi_parent` and fills in what the kinds share; the add and display methods then set the
 * rest and file the label in the list of its kind. Ad hoc markers sit in a table keyed by
 * identifier instead, which keeps each identifier to one marker. The show, hide, refresh and clear
 * methods work through these containers, so a label that is not filed there is out of their reach.
 */
#include "engine/scene/resources.h"
#include "map/explore_logic.h"
#include "map/labels/markers.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"
#include "map/map_configurations.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

constexpr std::string_view kLabel = "Prefabs/MapLabel";
constexpr std::string_view kMobileLabel = "Prefabs/MapLabel_Mobile";

template <class Label>
void SetAllActive(const std::vector<Handle<Label>>& labels, bool active) {
  ForEachLabel(labels, [active](Label& label) { label.node().SetActive(active); });
}

template <class Label>
void DestroyAll(std::vector<Handle<Label>>& labels) {
  // Newest first: each is then the last child of the label root, which is the cheapest to remove.
  std::ranges::reverse(labels);
  // The list is emptied before the first label is destroyed, so code that runs during the
  // destruction finds no half-removed labels in it.
  ForEachLabel(std::exchange(labels, {}), [](Label& label) { DestroyImmediate(&label.node()); });
}

// Copies the handles into a vector, the form that ForEachLabel and DestroyAll take. They come in
// order of identifier, and some may be empty.
std::vector<Handle<GenericPOI>> MarkersOf(const std::map<std::string, Handle<GenericPOI>>& table) {
  std::vector<Handle<GenericPOI>> markers;
  for (const auto& [identifier, marker] : table) markers.push_back(marker);
  return markers;
}

// An empty action is left out, so such a marker gets no tap handler here.
void AddTapAction(BubbleMarker& marker, Action action) {
  if (action) marker.onTappedPoi.Add(&marker, std::move(action));
}

}  // namespace

template <class Label>
Label* ExploreLogic::CreateLabel(std::string_view resource, std::string name,
                                 GPSWaypoint waypoint) {
  // The root exists from Awake on. Before that, or once it is destroyed, the result is null, and
  // callers must check for it.
  if (!poi_parent) return nullptr;
  Node& object = Instantiate(resource, poi_parent);
  // The node has to be named before the move two lines down, which leaves `name` without a
  // dependable value.
  object.SetName(name);
  Label& label = object.Add<Label>();
  label.title = std::move(name);
  label.Floor = waypoint.Floor;
  label.waypoint = waypoint;
  // A POILabel is not placed here. The other kinds keep the surface point in `waypointPosition`,
  // while the node itself is raised above it by the label offset.
  if constexpr (!std::is_same_v<Label, POILabel>) {
    label.waypointPosition = plotGPSPoint(waypoint);
    object.SetPosition(label.waypointPosition + kUp * MapConfigurations::getLabelHeightOffset());
  }
  return &label;
}

ZoneLabel* ExploreLogic::addZone(std::string name, float latitude, float longitude, int id,
                                 std::string subtitle, int floor, std::optional<Color> color) {
  auto* label = CreateLabel<ZoneLabel>(kLabel, std::move(name), {latitude, longitude, floor});
  if (!label) return nullptr;
  label->BoxColor = color.value_or(kBlack);
  label->Id = id;
  label->Subtitle = std::move(subtitle);
  return zoneList.emplace_back(label);
}

POILabel* ExploreLogic::addPointOfInterest(std::string name, int poi_id, float latitude,
                                           float longitude, ZoneLabel* zone, std::string subtitle,
                                           std::string_view, bool, int floor,
                                           std::optional<Color> color) {
  auto* label = CreateLabel<POILabel>(kMobileLabel, std::move(name), {latitude, longitude, floor});
  if (!label) return nullptr;
  // Each label has its own copy of the material, so a change to one bubble does not show on the
  // others.
  label->MyListMaterial = CopyOf(Resources::Load<Material>("Materials/mylist_bubble"));
  label->poi_id = poi_id;
  label->BoxColor = color.value_or(kBlack);
  label->Zone = zone;
  // A work without a gallery is filed under NO_ID, so it too can be found in ZoneToPoisMapping.
  label->ZoneId = zone ? zone->Id : ZoneLabel::NO_ID;
  label->Subtitle = std::move(subtitle);
  POILabel::ZoneToPoisMapping[label->ZoneId].emplace_back(label);
  return poiList.emplace_back(label);
}

Node* ExploreLogic::addAdminPOIs(std::string name, std::string type, float latitude,
                                 float longitude, int floor, Action tapCallback) {
  auto* label = CreateLabel<AdminLabel>(kLabel, std::move(name), {latitude, longitude, floor});
  if (!label) return nullptr;
  AddTapAction(*label, std::move(tapCallback));
  // Replaces the node name that CreateLabel gave: floor 2 and type "Lift" make "Floor 2 Lift". The
  // title stays `name`. This must precede the move of `type`.
  label->node().SetName(fmt::format("Floor {} {}", floor, type));
  label->type = std::move(type);
  adminPOIList.emplace_back(label);
  return &label->node();
}

// There is one overview label at a time, so the previous one is destroyed first. It belongs to no
// floor.
void ExploreLogic::addGuideOverview(std::string name, float latitude, float longitude) {
  if (overviewPOI) Destroy(&overviewPOI->node());
  overviewPOI =
      CreateLabel<OverviewLabel>(kLabel, std::move(name), {latitude, longitude, kNoFloor});
}

GenericPOI* ExploreLogic::CreateAdHoc(std::string_view resource, std::string identifier,
                                      GPSWaypoint waypoint, Action tapCallback) {
  // Only the key counts: a marker destroyed by other means keeps its identifier in use until
  // removeAdHocPoi or clearAllPOIS drops the entry.
  if (adHocPois.contains(identifier)) {
    LogWarning("The map already has a marker named {}", identifier);
    return nullptr;
  }
  // The identifier is passed as a copy because it is needed again as the key below.
  auto* marker = CreateLabel<GenericPOI>(resource, identifier, waypoint);
  if (!marker) return nullptr;
  AddTapAction(*marker, std::move(tapCallback));
  return adHocPois[identifier] = marker;
}

Node* ExploreLogic::displayAdHocPoi(TexturePtr tex, std::string identifier, float lat, float lng,
                                    int floor, Action tapCallback) {
  return displayAdHocPoiWithSize(std::move(tex), std::move(identifier), lat, lng, floor,
                                 GenericPOI::kDefaultSize, std::move(tapCallback));
}

Node* ExploreLogic::displayAdHocPoiWithSize(TexturePtr tex, std::string identifier, float lat,
                                            float lng, int floor, float const_size,
                                            Action tapCallback) {
  // Goes through the material variant with no material, then puts the texture on the finished
  // marker. A null result means that the identifier was taken or the label root is gone.
  Node* object = displayAdHocPoiWithMaterial(nullptr, std::move(identifier), lat, lng, floor,
                                             const_size, std::move(tapCallback));
  if (object) object->Require<GenericPOI>().texture = std::move(tex);
  return object;
}

Node* ExploreLogic::displayAdHocPoiWithMaterial(MaterialPtr mat, std::string identifier, float lat,
                                                float lng, int floor, float const_size,
                                                Action tapCallback) {
  auto* marker =
      CreateAdHoc(kLabel, std::move(identifier), {lat, lng, floor}, std::move(tapCallback));
  if (!marker) return nullptr;
  marker->CustomMaterial = std::move(mat);
  marker->BUBBLE_CONSTANT_SCALE_FACTOR = const_size;
  // Refreshes the labels of the whole map, where the numbered variant refreshes just its own
  // marker.
  RefreshPOIVisibility();
  return &marker->node();
}

Node* ExploreLogic::displayAdHocPoiWithMaterialWithNumber(MaterialPtr mat, std::string identifier,
                                                          float lat, float lng, int floor,
                                                          float const_size, int number,
                                                          Action tapCallback) {
  auto* marker =
      CreateAdHoc(kMobileLabel, std::move(identifier), {lat, lng, floor}, std::move(tapCallback));
  if (!marker) return nullptr;
  marker->CustomMaterial = std::move(mat);
  marker->BUBBLE_CONSTANT_SCALE_FACTOR = const_size;
  marker->render_number = number;
  marker->RefreshVisibilityOnFloor();
  return &marker->node();
}

// Route markers have no identifier, so many can stand side by side; they go together through
// clearNavPOIs or clearAllPOIS.
Node* ExploreLogic::displayNavigationPoi(TexturePtr tex, TexturePtr icon, float lat, float lng,
                                         int floor, Vec3 direction, Action tapCallback) {
  auto* marker = CreateLabel<NavigationPOI>(kLabel, "Route marker", {lat, lng, floor});
  if (!marker) return nullptr;
  marker->texture = std::move(tex);
  marker->texture_icon = std::move(icon);
  marker->direction = direction;
  AddTapAction(*marker, std::move(tapCallback));
  navigationPOIS.emplace_back(marker);
  RefreshPOIVisibility();
  return &marker->node();
}

// The overview label is in none of these lists and is left as it is. Kiosks are not map labels and
// bring a refresh method of their own.
void ExploreLogic::RefreshPOIVisibility() {
  ForEachLabel(adminPOIList, &MapLabel::RefreshVisibilityOnFloor);
  ForEachLabel(poiList, &MapLabel::RefreshVisibilityOnFloor);
  ForEachLabel(zoneList, &MapLabel::RefreshVisibilityOnFloor);
  ForEachLabel(kioskList, &WayfindingLogic::RefreshVisibilityOnFloor);
  ForEachLabel(MarkersOf(adHocPois), &MapLabel::RefreshVisibilityOnFloor);
  ForEachLabel(navigationPOIS, &MapLabel::RefreshVisibilityOnFloor);
}

// These two switch the zone labels only; works and admin labels have the pair below.
void ExploreLogic::showLabels() { SetAllActive(zoneList, true); }
void ExploreLogic::hideLabels() { SetAllActive(zoneList, false); }

void ExploreLogic::showPointsOfInterest() {
  SetAllActive(poiList, true);
  SetAllActive(adminPOIList, true);
}

void ExploreLogic::hidePointsOfInterest() {
  SetAllActive(poiList, false);
  SetAllActive(adminPOIList, false);
}

// Calls Show and Hide of the marker itself, whereas showPointsOfInterest and hidePointsOfInterest
// switch the whole node on and off.
void ExploreLogic::showAdminPOIs() { ForEachLabel(adminPOIList, &BubbleMarker::Show); }
void ExploreLogic::hideAdminPOIs() { ForEachLabel(adminPOIList, &BubbleMarker::Hide); }
void ExploreLogic::showAllAdHocPois() { ForEachLabel(MarkersOf(adHocPois), &BubbleMarker::Show); }
void ExploreLogic::hideAllAdHocPois() { ForEachLabel(MarkersOf(adHocPois), &BubbleMarker::Hide); }

void ExploreLogic::removeAdHocPoi(const std::string& identifier) {
  // Takes the entry out before the marker is destroyed, so the identifier is free at once. An
  // unknown identifier does nothing, and a marker that is already gone just loses its entry.
  const auto entry = adHocPois.extract(identifier);
  if (entry && entry.mapped()) DestroyImmediate(&entry.mapped()->node());
}

void ExploreLogic::clearNavPOIs() { DestroyAll(navigationPOIS); }

// Zones, ad hoc markers and route markers stay.
void ExploreLogic::clearPointsOfInterest() {
  DestroyAll(poiList);
  DestroyAll(adminPOIList);
}

void ExploreLogic::clearAllPOIS() {
  clearNavPOIs();
  DestroyAll(poiList);
  // The table is emptied first, and the handles live on in a local vector because DestroyAll needs
  // a list that it can empty. Kiosks and the overview label survive this call.
  auto markers = MarkersOf(std::exchange(adHocPois, {}));
  DestroyAll(markers);
  DestroyAll(adminPOIList);
  DestroyAll(zoneList);
}

}  // namespace guide
