/*
 * Puts development helpers on the running map: it matches POI labels to the scene objects named by
 * their ids, can lay out linked navigation stops for amenities, and draws a few shortcut buttons.
 * Start moves the labels before it schedules SetVisited for them and builds the buttons. Update
 * then shows or hides two of the buttons from the tour and follow state. BuildWayfindingNodes is
 * not part of that sequence and has to be called separately.
 */
#include "map/developer_aids.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/resources.h"
#include "engine/text/strings.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/markers.h"
#include "map/labels/poi_label.h"
#include "map/map_configurations.h"
#include "map/poi_manager.h"
#include "ui/kit/kit.h"

namespace guide {
namespace {

constexpr Seconds kVisitedAfter = 3;
constexpr float kButtonShare = 0.15f;
constexpr float kButtonMargin = 10;
constexpr int kAboveEverything = 1000;

ExploreLogic& Labels() { return *ExploreLogic::Instance; }

// Takes the centre of the object's own mesh, else that of its first child, and falls back to the
// plain position when neither has one.
Vec3 MiddleOf(const Node& object) {
  const Drawable* mesh = object.Get<Drawable>();
  if (!mesh && object.child_count() > 0) mesh = object.child(0).Get<Drawable>();
  return mesh ? mesh->WorldBounds().center() : object.position();
}

}  // namespace

void DeveloperAids::Start() {
  for (const std::string& path :
       {MapConfigurations::getZoneDebugJSON(), MapConfigurations::getPOIDebugJSON(),
        MapConfigurations::getOverviewDebugJSON(), MapConfigurations::getAdminJSON()}) {
    Resources::Load<std::string>(path);
  }
  LoadPois();
  After(kVisitedAfter, [] { ForEachLabel(Labels().poiList, &POILabel::SetVisited); });
  Scene::Current().root().AddChild("Developer buttons", [this](Node& root) { BuildButtons(root); });
}

void DeveloperAids::Update() {
  stop_button_->SetActive(ExploreLogic::TourModeEnabled);
  resume_button_->SetActive(Tarvelon_Camera::isTopDownDetached);
}

void DeveloperAids::LoadPois() {
  std::map<int, const Node*> objects;
  for (const Node* object : Scene::Current().root().Subtree()) {
    if (object->tag != "POI") continue;
    const auto id = ParseNumber<int>(object->name());
    // If two objects carry the same id, emplace keeps the first one found.
    if (id) objects.emplace(*id, object);
    if (!id) Log("ID Format exception with game object: {}", object->name());
  }
  ForEachLabel(Labels().poiList, [&objects](POILabel& label) {
    // A label without a matching object keeps the place it had.
    if (!objects.contains(label.poi_id)) return;
    label.waypointPosition = MiddleOf(*objects[label.poi_id]);
    label.node().SetPosition(label.waypointPosition);
    const Vec2 place = Labels().GPSFromWorldPos(label.waypointPosition);
    label.waypoint = GPSWaypoint(place.x, place.y, label.Floor);
  });
  // Must follow the loop above, so that the manager is set up from labels that have already moved.
  POI_Manager::Instance->setupPOIManager(Labels().poiList);
  Labels().RefreshPOIVisibility();
}

void DeveloperAids::BuildWayfindingNodes() {
  // Sorting a copy leaves the order of adminPOIList alone.
  std::vector<Handle<AdminLabel>> amenities = Labels().adminPOIList;
  std::ranges::stable_sort(amenities, {}, [](const auto& amenity) { return amenity->Floor; });
  Node& nodes = CreateNode("Wayfinding Nodes");
  std::map<int, Node*> last_in_shaft;
  for (const Handle<AdminLabel>& amenity : amenities) {
    Vec3 position = amenity->node().position();
    // Stops on one floor share the height of its collider; an amenity without a floor group keeps
    // its own height.
    if (const FloorGroup* group = FloorManager::Instance->GetFloorGroup(amenity->Floor)) {
      position.y = group->OriginalFloorColliderPosition.y;
    }
    Node& stop = nodes.AddChild(amenity->node().name());
    stop.SetPosition(position);
    Log("{} floor: {}", stop.name(), amenity->Floor);
    if (amenity->verticalShaft == AdminLabel::kNoShaft) continue;
    // Sorted by floor, each stop is linked from the one before it in its shaft: floors 0, 1 and 3
    // give links 0 to 1 and 1 to 3. The first stop finds null and adds no link.
    if (Node* below = std::exchange(last_in_shaft[amenity->verticalShaft], &stop))
      below->Add<NavLink>().end = stop;
  }
}

void DeveloperAids::BuildButtons(Node& root) {
  const View canvas = AsCanvas(root, kAboveEverything);
  const Vec2 size = Vec2(1, Screen().size().y / Screen().size().x) * CanvasWidth() * kButtonShare;
  const Tarvelon_Camera::Skin& skin = Tarvelon_Camera::Instance->skin;
  const auto add = [&](const char* caption, Vec2 corner, float column, Action action) -> Node& {
    // Turns a corner into the direction that leads into the screen: {0, 1} gives (1, -1), so
    // column 0 is offset by (10, -10).
    const Vec2 inward = 1.0f - 2.0f * corner;
    const Vec2 offset = inward * kButtonMargin + Vec2(column * (size.x + kButtonMargin), 0);
    const View button = canvas.Box(caption)
                            .Size(size.x, size.y)
                            .Pin(corner, offset)
                            .Background(skin.background)
                            .Corners();
    button.Label(caption, skin.text).Fill().Centered();
    return button.OnClick(this, std::move(action)).node();
  };
  const Handle<Tarvelon_Camera> camera = Tarvelon_Camera::Instance;
  add("Me", {0, 1}, 0, [camera] {
    camera->isFollowMeModeActive ? camera->DisableFollowMeMode(true) : camera->enableFollowMeMode();
  });
  add("Tour", {0, 1}, 1, [] { Labels().ShowPOIsOnly(); });
  // Shares its place with "Tour"; Update shows it only in tour mode.
  stop_button_ = add("Stop", {0, 1}, 1, [] { Labels().ExitTourMode(); });
  resume_button_ = add("Res", {0, 0}, 0, [camera] { camera->resumeFollowMeMode(); });
  add("COP", {1, 0}, 0, [] { Labels().CenterOnPOI("Boats at Dusk"); });
}

}  // namespace guide
