/*
 * Checks a finished model against what the map code takes for granted, and throws a VenueError at
 * the first rule that is broken. A Contract holds the model and runs the groups of checks, each
 * built on Need, which finds an active node or its component, and Expect, which throws. It must
 * run after the components are placed, because it reads their values and follows their references.
 * Code that builds the scene afterwards dereferences the results of FindInModel and FindTagInModel
 * on the strength of these checks.
 */
#include "app/scene_contract.h"

#include <set>

#include "app/venue.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "map/camera/map_camera.h"
#include "map/effects/removable.h"
#include "map/floors/floor_manager.h"
#include "map/geo_reference.h"
#include "map/zone_highlighter.h"
#include "permissions/introduction_position.h"

namespace guide {
namespace {

// A node counts only if it and all its ancestors are switched on. The recursion climbs to the top,
// where the null parent ends it with true, so one inactive ancestor is enough to rule a node out.
bool WillBeActive(const Node* node) {
  return !node || (node->active_self() && WillBeActive(node->parent()));
}

class Contract {
 public:
  Contract(Node& root, const std::string& file, const std::set<const Node*>& walkable)
      : root_(root), file_(file), walkable_(walkable) {}

  // BuildMapScene later fetches "MasterClass", "Tarvelon_Camera" and "LineMarker" without testing
  // for null, so these three checks must stay as long as it does.
  void CheckNamedObjects() const {
    Expect(FindTagInModel(root_, "MasterClass"), "MasterClass", "an active node with this tag");
    Need<Camera>("Tarvelon_Camera", "a perspective camera");
    Need<Tarvelon_Camera>("Tarvelon_Camera", "the component Tarvelon_Camera");
    Need<FloorManager>("Tarvelon_Camera", "the component FloorManager");
    // The lines above found both components on the node Tarvelon_Camera, so a count of one means
    // that no other node has them.
    Expect(root_.GetAllInChildren<Tarvelon_Camera>().size() == 1 &&
               root_.GetAllInChildren<FloorManager>().size() == 1,
           "Tarvelon_Camera", "no other node with its components");
    Need<Collider>("Camera_Ground_Colider", "a collider");
    Need<Collider>("FloorSelectorCollider", "a collider");
    Need("CameraPivot");
    Expect(Need("LineMarker").Find("marker/arrow"), "LineMarker",
           "a child \"marker\" with a child \"arrow\"");
    // This one is sought by its component, so the node may have any name.
    Expect(root_.FindFirst(
               [](Node& node) { return node.Get<IntroductionPosition>() && WillBeActive(&node); }),
           "IntroductionPosition", "an active node with this component");
  }

  // The two points tie the model's axes to degrees, x to longitude and z to latitude. Without a
  // difference along an axis no scale follows for it. Points at (0, 0, 0) and (50, 0, 0) pass the
  // test of x but fail that of z, whatever their coordinates on the globe.
  void CheckReferencePoints() const {
    const auto& first =
        Need<GPSReferencePoint>("GPSReferencePoint1", "the component GPSReferencePoint");
    const auto& second =
        Need<GPSReferencePoint>("GPSReferencePoint2", "the component GPSReferencePoint");
    const Vec3 apart = first.node().position() - second.node().position();
    Expect(apart.x != 0 && first.Longitude.value.ToReal() != second.Longitude.value.ToReal(),
           "GPSReferencePoint2", "another x and longitude than those of GPSReferencePoint1");
    Expect(apart.z != 0 && first.Latitude.value.ToReal() != second.Latitude.value.ToReal(),
           "GPSReferencePoint2", "another z and latitude than those of GPSReferencePoint1");
  }

  void CheckFloors() const {
    std::set<int> numbers;
    for (const FloorGroup* group : root_.GetAllInChildren<FloorGroup>()) {
      const std::string& name = group->node().name();
      Expect(WillBeActive(&group->node()), name, "a floor group to be active");
      // insert yields false for a number already seen, so of two groups with "Position" 2 the
      // second one is named in the error.
      Expect(numbers.insert(group->Position).second && FloorManager::IsRealFloor(group->Position),
             name, "a \"Position\" of its own");
      // FloorCollider is never null here, as configuring a FloorGroup fails without it.
      Expect(group->FloorCollider->Get<Collider>() &&
                 group->FloorCollider->layer == Layer("Floor_Collider"),
             group->FloorCollider->name(), "a collider on the layer \"Floor_Collider\"");
      // Without one, routes from this floor have nowhere to start.
      Expect(group->node().FindFirst([this](Node& node) { return walkable_.contains(&node); }),
             name, "a walkable surface below it: a mesh whose \"navigation\" is \"walkable\"");
    }
    // This comes before the heights are compared, so at least one floor is counted there.
    Expect(numbers.contains(0), "FloorGroup", "a node with this component whose \"Position\" is 0");
    CheckFloorHeights(numbers);
  }

  // The highlighter reads its heights by floor number from 0 and fits an outline only where it has
  // one, so a list of another length costs at most a fitted highlight: it is told, not refused.
  // Earlier versions of the venue page said "from the lowest", so such a list may start below 0.
  void CheckFloorHeights(const std::set<int>& floors) const {
    // Floor 0 is counted too. With floors -1, 0, 1 and 2 the count is 3: a list of three heights
    // passes, one of four is logged as a warning that names "floors 0 to 2", and an empty list
    // passes without a word.
    const auto above_ground = std::ranges::count_if(floors, [](int floor) { return floor >= 0; });
    for (const ZoneHighlighter* highlighter : root_.GetAllInChildren<ZoneHighlighter>()) {
      const auto heights = std::ssize(highlighter->floorYpositons);
      if (heights == 0 || heights == above_ground) continue;
      const std::string floors =
          above_ground == 1 ? "floor 0" : fmt::format("floors 0 to {}", above_ground - 1);
      LogWarning(
          "{}: node \"{}\": expected in \"floorYpositons\" one height for each floor from 0 up, "
          "{} for {}, but it has {}; a floor below 0 has none. The highlighter reads entry n as "
          "the height of floor n and leaves an outline unfitted where it has no entry",
          file_, highlighter->node().name(), above_ground, floors, heights);
    }
  }

  // A link whose ends share a floor would route through walls; it is surely a slip of a name.
  void CheckFloorLinks() const {
    // Links outside every floor group are let through, and so are links whose end lies outside
    // one, since then there is no shared floor to object to.
    for (const NavLink* link : root_.GetAllInChildren<NavLink>()) {
      const FloorGroup* floor = FloorOf(link->node());
      // The message is put together even when the check holds, which is why it must cope with a
      // null floor itself.
      Expect(!floor || floor != FloorOf(*link->end), link->node().name(),
             fmt::format("an \"end\" on another floor than its own, but \"{}\" is on floor {} too",
                         link->end->name(), floor ? floor->Position : 0));
    }
  }

  // The trigger is demanded only of models that have something for it to act on; a venue with no
  // Removable and no ThenAndNow may leave it out.
  void CheckEffects() const {
    const size_t effects =
        root_.GetAllInChildren<Removable>().size() + root_.GetAllInChildren<ThenAndNow>().size();
    if (effects > 0)
      Need<Removable_Trigger>("Removable Trigger", "the component Removable_Trigger");
  }

 private:
  // Climbs from the node itself to the nearest floor group, and gives null when there is none up
  // to the top.
  static const FloorGroup* FloorOf(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
      if (const FloorGroup* group = at->Get<FloorGroup>()) return group;
    }
    return nullptr;
  }
  void Expect(bool holds, std::string_view node, std::string_view expected) const {
    if (!holds)
      throw VenueError(fmt::format("{}: node \"{}\": expected {}", file_, node, expected));
  }
  // Expect throws on a null pointer, so the dereference after it is reached only with a node. The
  // overload below relies on the same order for its component.
  Node& Need(std::string_view name) const {
    Node* node = FindInModel(root_, name);
    Expect(node, name, "an active node of this name");
    return *node;
  }
  template <class T>
  T& Need(std::string_view name, std::string_view what) const {
    T* component = Need(name).Get<T>();
    Expect(component, name, what);
    return *component;
  }

  // These are references, so a Contract must not outlive the arguments it was made from.
  // CheckSceneContract keeps it as a local for that reason.
  Node& root_;
  const std::string& file_;
  const std::set<const Node*>& walkable_;
};

}  // namespace

// An inactive node of the same name is passed over, even if it comes first. The result is null
// when no node fits.
Node* FindInModel(Node& root, std::string_view name) {
  return root.FindFirst([name](Node& node) { return node.name() == name && WillBeActive(&node); });
}

Node* FindTagInModel(Node& root, std::string_view tag) {
  return root.FindFirst([tag](Node& node) { return node.tag == tag && WillBeActive(&node); });
}

// Each check ends the run by throwing, so only the first fault of a model is told at a time.
void CheckSceneContract(Node& root, const std::string& file,
                        const std::set<const Node*>& walkable) {
  const Contract contract(root, file, walkable);
  contract.CheckNamedObjects();
  contract.CheckReferencePoints();
  contract.CheckFloors();
  contract.CheckFloorLinks();
  contract.CheckEffects();
}

}  // namespace guide
