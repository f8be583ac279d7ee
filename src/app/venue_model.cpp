/*
 * Builds the scene's nodes from the imported model and prepares its walkable surface. ModelBuilder
 * goes over the tree once for nodes, meshes, colliders and cameras, setting component data aside,
 * and places components in a second pass when every node exists. The scene contract is checked
 * next, and only then are the navigation meshes and links gathered on the way handed over for
 * baking. FinishVenueModel must be called later to complete that baking.
 */
#include "app/venue_model.h"

#include "app/scene_components.h"
#include "app/scene_contract.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace guide {
namespace {

// Runs a step of baking the walkable surface, and says which model it failed on.
template <class Step>
void NamingTheModel(const std::string& file, Step step) {
  try {
    step();
  } catch (const std::runtime_error& error) {
    throw VenueError(fmt::format("{}: navigation: {}", file, error.what()));
  }
}

constexpr Color kDefaultBackground = Color::Rgb(0xE9ECE4);
// The first entry is also the default: a node without a "layer" keeps position 0, which is
// "Default".
constexpr std::string_view kLayers[] = {
    "Default",        "Ignore Raycast", "Ground",         "POI_GROUND",
    "Floor_Collider", "Floor_Volume",   "POI_Button",     "Wall",
    "Water",          "ZoneHighlight",  "Do_Not_Disable", "selected_poi_colliders"};

enum class ColliderShape { kMesh, kBox };
// The order must match that of the enum, since a name is read as its position. The same goes for
// the navigation roles below.
constexpr std::string_view kColliderShapes[] = {"mesh", "box"};
enum class NavigationRole { kWalkable, kObstacle };
constexpr std::string_view kNavigationRoles[] = {"walkable", "obstacle"};

// Joins surfaces into one mesh by shifting the indices of each by the vertices before it. If the
// first surface has 4 vertices, index 0 of the second becomes 4.
MeshPtr Merged(const std::vector<Surface>& surfaces) {
  // A single surface shares its mesh and is not copied.
  if (surfaces.size() == 1) return surfaces[0].mesh;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (const Surface& surface : surfaces) {
    // The indices go first, while vertices.size() is still the offset of this surface.
    for (const uint32_t index : surface.mesh->indices()) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), surface.mesh->vertices().begin(),
                    surface.mesh->vertices().end());
  }
  return Mesh::From(std::move(vertices), std::move(indices));
}

class ModelBuilder {
 public:
  explicit ModelBuilder(std::string file) : file_(std::move(file)) {}

  // The transform is set before the mesh is added, because navigation takes the node's world
  // matrix at that moment. Parents are complete before their children for the same reason.
  void AddNode(Node& parent, const ModelNode& source) {
    Node& node = parent.AddChild(source.name);
    node.SetLocalPosition(source.position);
    node.SetLocalRotation(source.rotation);
    node.SetLocalScale(source.scale);
    Fields extras = Fields::Parse(source.extras.empty() ? "{}" : source.extras,
                                  fmt::format("{}: node \"{}\"", file_, source.name));
    ReadIdentity(node, extras);
    AddMesh(node, source, extras);
    if (source.lens) AddCamera(node, *source.lens);
    // Set aside until the whole tree exists, as a component may refer to a node that comes later
    // in the file.
    components_.emplace_back(&node, extras.Nested("components"));
    extras.RefuseUnknownKeys();
    for (const ModelNode& child : source.children) AddNode(node, child);
  }

  const std::set<const Node*>& walkable() const { return walkable_; }

  // The stored values are moved out, so this can run only once.
  void AddComponents() {
    for (auto& [node, components] : components_) AddSceneComponents(*node, std::move(components));
  }

  // Needs the components in place, since it takes the ends and areas of the links from them. The
  // gathered source is moved into the bake, so a second call would have nothing to hand over.
  void BakeNavigation(Node& root) {
    for (const NavLink* link : root.GetAllInChildren<NavLink>()) {
      navigation_.links.push_back({link->node().position(), link->end->position(), link->area});
    }
    NamingTheModel(file_, [this] { NavMesh::Get().BakeAside(std::move(navigation_)); });
  }

 private:
  static void ReadIdentity(Node& node, Fields& extras) {
    size_t layer = 0;
    bool active = true;
    extras.ReadChoice("layer", layer, kLayers);
    extras.Read("tag", node.tag);
    extras.Read("active", active);
    node.layer = Layer(kLayers[layer]);
    node.SetActive(active);
  }

  void AddMesh(Node& node, const ModelNode& source, Fields& extras) {
    bool visible = true;
    extras.Read("visible", visible);
    // A mesh hidden this way can still serve as a collider or for navigation below.
    if (visible && !source.surfaces.empty()) {
      // Effects change a node's materials, so each has its own.
      for (Surface& surface : node.Add<MeshRenderer>(source.surfaces).surfaces) {
        surface.material = CopyOf(surface.material);
      }
    }

    ColliderShape shape{};
    NavigationRole role{};
    const bool collides = extras.ReadChoice("collider", shape, kColliderShapes);
    const bool navigates = extras.ReadChoice("navigation", role, kNavigationRoles);
    if (!collides && !navigates) return;
    // Guards Merged too, which would otherwise make a mesh of nothing.
    if (source.surfaces.empty()) extras.Fail("expected a mesh for its collider or navigation");
    const MeshPtr mesh = Merged(source.surfaces);
    // A box takes only the bounds of the merged mesh, while the other shape follows its triangles.
    if (collides)
      shape == ColliderShape::kBox ? node.Add<Collider>(mesh->bounds()) : node.Add<Collider>(mesh);
    if (!navigates) return;
    // An obstacle leaves here and is not entered in walkable_, so it does not satisfy the rule
    // that each floor has a walkable surface.
    if (role == NavigationRole::kObstacle)
      return navigation_.AddObstacle(*mesh, node.world_matrix());
    navigation_.AddWalkable(*mesh, node.world_matrix());
    walkable_.insert(&node);
  }

  static void AddCamera(Node& node, const ModelNode::Lens& lens) {
    Camera& camera = node.Add<Camera>();
    camera.field_of_view = lens.field_of_view;
    camera.near_clip = lens.near_clip;
    camera.far_clip = lens.far_clip;
    // A "Camera" component on the same node can replace this colour, as components are placed
    // later.
    camera.background = kDefaultBackground;
    // Only the map's own camera is switched on; others may be left over from modelling.
    camera.SetEnabled(node.name() == "Tarvelon_Camera");
  }

  std::string file_;
  std::vector<std::pair<Node*, Fields>> components_;
  NavSource navigation_;
  std::set<const Node*> walkable_;
};

}  // namespace

// The order of these steps is fixed: components need all nodes, the contract needs the components,
// and the bake follows links whose ends the contract has compared.
void AddVenueModel(Node& root, const Venue& venue) {
  const std::string file = venue.ModelFile().string();
  ModelBuilder builder(file);
  for (const ModelNode& node : venue.model) builder.AddNode(root, node);
  builder.AddComponents();
  CheckSceneContract(root, file, builder.walkable());
  builder.BakeNavigation(root);
}

void FinishVenueModel(const Venue& venue) {
  NamingTheModel(venue.ModelFile().string(), [] { NavMesh::Get().FinishBaking(); });
}

}  // namespace guide
