/*
 * Fills the current scene with one of three variants: the full map, the screens alone, or the
 * calendar. BuildScene first makes resources and gestures available, then hands over to the
 * builder for the chosen kind. The map variant loads the venue's model, adds the app's own
 * components to nodes found in it by name or tag, and finally puts those nodes in the order in
 * which they must wake. Baking of the navigation surface is begun with the model and finished only
 * after the scene is filled.
 */
#include "app/scenes.h"

#include "app/resource_table.h"
#include "app/scene_contract.h"
#include "app/venue_model.h"
#include "content/content_service.h"
#include "core/coroutine_manager.h"
#include "core/menu_controller.h"
#include "core/scene_root.h"
#include "core/ui_test_bed.h"
#include "device/audio_manager.h"
#include "device/location_services_manager.h"
#include "device/notifications_manager.h"
#include "device/system_manager.h"
#include "device/system_permissions_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/gestures.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/hints/progress_bar.h"
#include "map/labels/label_templates.h"
#include "map/map_controls.h"
#include "map/poi_manager.h"
#include "map/visibility_managers.h"
#include "map/zone_highlighter.h"
#include "model/mobile_map_interface.h"
#include "mylist/my_list_manager.h"
#include "screens/calendar/calendar.h"
#include "ui/kit/kit.h"
#include "ui/toast.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

// For components that a model may have placed already, so that their values are kept and no second
// one is added.
template <class T>
T& GetOrAdd(Node& node) {
  T* present = node.Get<T>();
  return present ? *present : node.Add<T>();
}

// What every scene with screens needs, whatever the venue.
void AddServices(Node& services, const VenueSettings& settings) {
  services.Add<SceneRoot>();
  services.Add<AppSpecificProperties>(settings);
  services.Add<CoroutineManager>();
  services.Add<PrismicContentLoader>();
  services.Add<SystemManager>();
  services.Add<NotificationsManager>();
  services.Add<UserSettings>();
  services.Add<AudioSource>();
  services.Add<AudioManager>();
  services.Add<LocationServicesManager>();
  services.Add<SystemPermissionsManager>();
  services.Add<MyListManager>();
}

// Kept apart from AddServices because the test bed takes the general services without a map.
void AddMapServices(Node& services) {
  services.Add<MobileMapInterface>();
  services.Add<POI_Manager>();
  services.Add<IMapControls>();
  services.Add<MapRootVisibilityManager>();
  services.Add<ScreenSpaceToolTip>();
}

// Expects the components Tarvelon_Camera and Camera on the node, which the scene contract has
// checked.
void EquipCamera(Node& object) {
  using Type = TransformGesture::Type;
  object.tag = "MainCamera";
  object.Add<ExploreLogic>();
  object.Add<FullscreenLayer>();
  object.Add<TapGesture>().send_messages = true;
  for (const Type type : {Type::kTranslation, Type::kRotation, Type::kScaling}) {
    object.Add<TransformGesture>(type).send_messages = true;
  }

  // The model may bring this effect with an aperture of its own. It starts switched off and is
  // handed to Tarvelon_Camera.
  DepthOfField& blur = GetOrAdd<DepthOfField>(object);
  blur.SetEnabled(false);
  object.Require<Tarvelon_Camera>().FloorSelectorEffect = blur;
  // The camera draws every layer except ZoneHighlight.
  object.Require<Camera>().culling_mask = ~Layer("ZoneHighlight");
}

// The second camera is a child of the map camera and takes over its lens, so both see the same
// view. The lens values are copied once: code that changes the map camera's field of view later
// must change this one too.
void AddHighlightCamera(Node& root, Node& map_camera) {
  const Camera& main = map_camera.Require<Camera>();
  Camera& camera = map_camera.AddChild("HighlightCamera").Add<Camera>();
  camera.field_of_view = main.field_of_view;
  camera.near_clip = main.near_clip;
  camera.far_clip = main.far_clip;
  // An empty mask draws no layer at all, so nothing shows through this camera until the mask is
  // set.
  camera.culling_mask = 0;
  camera.depth = main.depth + 1;

  // A highlighter from the model is reused, since it carries the floor heights. Only without one
  // is a bare one made, whose list of heights is whatever it starts with.
  ZoneHighlighter* placed = root.GetInChildren<ZoneHighlighter>();
  (placed ? *placed : root.AddChild("ZoneHighlighter").Add<ZoneHighlighter>()).highlightCamera =
      camera;
}

void BuildMapScene(const Venue& venue) {
  Scene::Current().Populate([&venue](Node& root) {
    AddVenueModel(root, venue);
    // AddVenueModel has run the scene contract by now, so this node exists, as do the two fetched
    // below. Moving any of these lookups before it would dereference null.
    Node& camera = *FindInModel(root, "Tarvelon_Camera");
    EquipCamera(camera);
    AddHighlightCamera(root, camera);

    Node& marker = *FindInModel(root, "LineMarker");
    BuildVisitorMarker(marker);
    marker.Add<WayfindingLogic>().paths = root.AddChild("Paths");
    root.AddChild("MapHints", BuildHintCanvas);

    Node& master = *FindTagInModel(root, "MasterClass");
    AddServices(master, venue.settings);
    AddMapServices(master);
    master.Add<MenuController>();

    // Objects wake in the order of the tree: the services, then the camera's managers, then the
    // rest.
    for (Node* first : {&camera, &master}) {
      // Sibling order holds within a parent, so the node is moved to the top level first. Each
      // then goes to the very front, and the last in the list, master, ends up before the camera.
      first->SetParent(nullptr, true);
      first->SetAsFirstSibling();
    }
  });
  // Takes up the baking that AddVenueModel began. A fault in the walkable surface may therefore
  // surface only here, after the scene is filled.
  FinishVenueModel(venue);
}

void BuildTestBedScene(const Venue& venue) {
  Scene::Current().Populate([&venue](Node& root) {
    Node& master = root.AddChild("TestBed");
    AddServices(master, venue.settings);
    master.Add<MobileUITestBed>();
    const View ground = AsCanvas(root.AddChild("Ground"), -1).Background(kWash);
    EmptyNotice(ground, "keyboard", "Test bed", "Press P to open an artwork.");
  });
  // Locating the visitor takes a map.
  AppSpecificProperties::LOCATION_REQUIRED = false;
}

// The calendar takes the venue's settings but none of the other services.
void BuildCalendarScene(const Venue& venue) {
  Scene::Current().Populate([&venue](Node& root) {
    Node& master = root.AddChild("CalendarTest");
    master.Add<AppSpecificProperties>(venue.settings);
    master.Add<Tarvelon::Calendar::CalendarTestScene>();
  });
}

}  // namespace

void BuildScene(SceneKind kind, const Venue& venue) {
  // Registration belongs to the current scene, so it is repeated for each scene built, and it
  // comes before the builders so that they can already ask for templates and venue files.
  RegisterResources();
  OfferVenueResources(venue.folder);
  EnableGestures();
  switch (kind) {
    case SceneKind::kMap:
      return BuildMapScene(venue);
    case SceneKind::kTestBed:
      return BuildTestBedScene(venue);
    case SceneKind::kCalendar:
      return BuildCalendarScene(venue);
  }
}

}  // namespace guide
