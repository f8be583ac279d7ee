/*
 * Turns the "components" data of a model node into live components. AddSceneComponents looks each
 * name up in a table of functions, Place finds or adds the component of that type, and the
 * Configure overload for the type fills its members from the values. Faults go through
 * Fields::Fail, and the code relies on that call not returning, since the lines after it use what
 * was just checked. Values may name other nodes, so the whole tree must stand before the first
 * component is placed.
 */
#include "app/scene_components.h"

#include "engine/input/gestures.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/text3d.h"
#include "map/camera/map_camera.h"
#include "map/effects/removable.h"
#include "map/effects/small_behaviours.h"
#include "map/effects/wall_cutout.h"
#include "map/floors/floor_manager.h"
#include "map/hints/instructional_text.h"
#include "map/labels/map_label.h"
#include "map/zone_highlighter.h"
#include "permissions/introduction_position.h"
#include "wayfinding/route.h"

namespace guide {
namespace {

// A node by name: one of `from`'s own descendants if there is one, else any.
bool ReadReference(Fields& fields, const std::string& key, Node& from, Handle<Node>& field) {
  // The result is false only when the key is absent, which leaves it to the caller whether that is
  // a fault. A name that matches no node fails here.
  std::string name;
  if (!fields.Read(key, name)) return false;
  const auto named = [&name](Node& node) { return node.name() == name; };
  field = from.FindFirst(named);
  // Own descendants win, so each floor group can have a child of the same name for its own
  // "FloorLookAt". Only when there is none does the search widen to the scene, and an empty name
  // never widens it.
  if (!field && !name.empty()) field = Scene::Current().root().FindFirst(named);
  if (!field) fields.Fail(fmt::format("\"{}\": there is no node \"{}\"", key, name));
  return true;
}

// An absent key keeps the shader the member already has. The check runs in that case too, so a
// member without a default makes its key required.
void ReadShader(Fields& fields, const std::string& key, const Shader*& field) {
  std::string name;
  if (fields.Read(key, name)) field = Shader::Find(name);
  if (!field) fields.Fail(fmt::format("\"{}\": there is no shader \"{}\"", key, name));
}

// Meshes, colliders and the cameras of lenses are added with the nodes, before any component is
// placed, so they are found here whatever the order of the components.
template <class Needed>
void Needs(const Component& component, Fields& fields, std::string_view what) {
  if (!component.node().Get<Needed>()) fields.Fail(fmt::format("expected {} on this node", what));
}

// The key is the member's own spelling, so renaming a member also changes the key that a model
// must use.
#define READ(name) fields.Read(#name, it.name)

// Most components have no values.
void Configure(Component&, Fields&) {}

// Require is for values that the model must give. Those read with READ may be left out and then
// keep the member's initial value.
void Configure(Tarvelon_Camera& it, Fields& fields) {
  fields.Require("MIN_SCROLL", it.MIN_SCROLL);
  fields.Require("MAX_SCROLL", it.MAX_SCROLL);
  fields.Require("radius", it.radius);
  READ(MAX_SCROLL_INDOORS);
  READ(ZOOM_SPEED);
  READ(POI_SWAP_ZOOM_THRESHOLD);
  READ(ANIMATED_ZOOM_DURATION_MS);
}

void Configure(FloorManager& it, Fields& fields) {
  READ(FloorSelectorPosX);
  READ(FloorSelectorPosY);
  READ(FloorSelectorPosZ);
  READ(FloorSelectorMaxScrollHeight);
  READ(FloorSelectorMinScrollHeight);
  READ(FloorOffsetX);
  READ(FloorOffsetY);
  READ(FloorOffsetZ);
  READ(FloorSelectorOffset);
  READ(groundDistance);
}

// The scene contract later dereferences FloorCollider without asking whether it is set, so its
// absence has to fail here. FloorLookAt may be left out.
void Configure(FloorGroup& it, Fields& fields) {
  fields.Require("Position", it.Position);
  if (!ReadReference(fields, "FloorCollider", it.node(), it.FloorCollider))
    fields.Fail("\"FloorCollider\" is missing");
  ReadReference(fields, "FloorLookAt", it.node(), it.FloorLookAt);
  READ(PositionInStackRelativeToGround);
  READ(FloorOffsetX);
  READ(FloorOffsetY);
  READ(FloorOffsetZ);
  READ(SelectionDistance);
  READ(FloorDistance);
  if (!it.VolumeBounds()) fields.Fail("expected a child \"FloorVolume\" with a collider");
}

void Configure(RoofEntity& it, Fields& fields) {
  READ(distaceMult);
  fields.Require("AnimationDuration", it.AnimationDuration);
}

void Configure(GPSReferencePoint& it, Fields& fields) {
  fields.Require("Latitude", it.Latitude);
  fields.Require("Longitude", it.Longitude);
}

void Configure(IntroductionPosition& it, Fields& fields) {
  fields.Require("LAT", it.LAT);
  fields.Require("LONG", it.LONG);
  READ(USES_FLOOR);
  READ(FLOOR);
}

// Both values are needed: the floor check and the navigation bake dereference the end of each
// link. If "area" is absent, "end" is not read at all, and one message covers both.
void Configure(NavLink& it, Fields& fields) {
  size_t area = 0;
  if (!fields.ReadChoice("area", area, kTraversalNames) ||
      !ReadReference(fields, "end", it.node(), it.end)) {
    fields.Fail("expected \"area\" and \"end\"");
  }
  // ReadChoice gives the position of the chosen name in the list, which is turned back into the
  // name here.
  it.area = kTraversalNames[area];
}

// The choices are stored by their position in these lists, so "Fade" becomes 1 and "Z" becomes 2.
// Reordering a list would change what existing models mean.
void Configure(WallCutout& it, Fields& fields) {
  constexpr std::string_view kBehaviors[] = {"Wipe", "Fade", "Scale"}, kAxes[] = {"X", "Y", "Z"};
  fields.ReadChoice("Behavior", it.Behavior, kBehaviors);
  fields.ReadChoice("FwdAxis", it.FwdAxis, kAxes);
  READ(AnimDurationMS);
  READ(IsExteriorWall);
}

void Configure(Removable& it, Fields& fields) {
  READ(MaxHeight);
  ReadShader(fields, "shader1", it.shader1);
  ReadShader(fields, "shader2", it.shader2);
  std::set<std::string> names;
  // Only direct children count as pieces. Each needs a name of its own among its siblings, and a
  // mesh; insert reports a repeated name by returning false in second.
  for (const Node* piece : it.node().children()) {
    if (!names.insert(piece->name()).second)
      fields.Fail(fmt::format("two children are named \"{}\"", piece->name()));
    if (!piece->Get<Drawable>())
      fields.Fail(fmt::format("expected a mesh on the child \"{}\"", piece->name()));
  }
}

void Configure(Removable_Trigger& it, Fields& fields) {
  Needs<Collider>(it, fields, "a collider");
  if (it.node().child_count() < 2) fields.Fail("expected two children, the arrow and the ring");
}

void Configure(MarchingAntsAnimation& it, Fields& fields) {
  Needs<Drawable>(it, fields, "a mesh");
  READ(scrollSpeed);
}

// Besides reading values, this adds two gestures to the node, so a second call for the same node
// would add two more. The translation gesture is set to need at least two fingers; the rotation
// gesture keeps its own default.
void Configure(CameraControls& it, Fields& fields) {
  READ(PanSpeed);
  READ(RotationSpeed);
  READ(ZoomSpeed);
  ReadReference(fields, "pivot", it.node(), it.pivot);
  it.TwoFingerMoveGesture = it.node().Add<TransformGesture>(TransformGesture::Type::kTranslation);
  it.TwoFingerMoveGesture->fewest_fingers = 2;
  it.ManipulationGesture = it.node().Add<TransformGesture>(TransformGesture::Type::kRotation);
}

void Configure(CameraSpinner& it, Fields& fields) {
  ReadReference(fields, "ObjectToSpinAround", it.node(), it.ObjectToSpinAround);
  READ(NumberOfScreenshots);
  READ(ScreenshotSaveDirectory);
  READ(Filename);
  READ(EnableChromakeyBackground);
  READ(ChromakeyBackground);
  READ(StartNow);
}

// It brings its own text, so the node needs no mesh.
void Configure(SceneInstructionalText& it, Fields& fields) {
  constexpr float kReferencePixels = 11;
  std::string text;
  fields.Require("text", text);
  // This has to be asked before the label is added to the same node. A model node that has a mesh
  // can still pass if its "visible" is false, as no renderer is added then.
  if (it.node().Get<Drawable>()) fields.Fail("expected a node without a mesh");
  Text3D& label = it.node().Add<Text3D>(FontFace::kSemiBold, kReferencePixels);
  label.SetText(text);
  label.SetPlate(kBlack.WithAlpha(0.55f), kWhite);
  // The depth test always passes, so walls in front of the text do not hide it.
  label.material().depth_test = kDepthAlways;
}

void Configure(Camera& it, Fields& fields) {
  READ(background);
  READ(orthographic_size);
}

void Configure(DepthOfField& it, Fields& fields) { READ(aperture); }
void Configure(ZoneHighlighter& it, Fields& fields) { READ(floorYpositons); }
void Configure(FaceCameraAndHorizontallyAlign& it, Fields& fields) { READ(ReverseZ); }
void Configure(PerspectiveSwitcher& it, Fields& fields) { Needs<Camera>(it, fields, "a camera"); }
void Configure(BoundsVisualizer& it, Fields& fields) { Needs<Drawable>(it, fields, "a mesh"); }

#undef READ

// Configure is chosen by overload for T. A new overload must stand above this template: one
// declared below it in this unnamed namespace is not found, and Configure(Component&, Fields&)
// would be taken silently, leaving the values unread.
template <class T>
void Place(Node& node, Fields& fields) {
  // A node with a lens already has its Camera by now. A "Camera" component then adjusts that one,
  // for instance replacing its default background, instead of adding a second.
  T* present = node.Get<T>();
  Configure(present ? *present : node.Add<T>(), fields);
}

#define KIND(name) \
  { #name, Place < name> }
// A component can be used in a model only if it is listed here, and its name there is the name of
// its type.
const std::map<std::string, void (*)(Node&, Fields&)> kKinds = {
    KIND(BoundsVisualizer),
    KIND(Camera),
    KIND(CameraControls),
    KIND(CameraSpinner),
    KIND(ConstantSizer),
    KIND(DepthOfField),
    KIND(DoubleTapBehavior),
    KIND(FaceCameraAndHorizontallyAlign),
    KIND(FloorContentsNode),
    KIND(FloorGroup),
    KIND(FloorManager),
    KIND(FloorSelectorRevealer),
    KIND(Follow_Cam),
    KIND(GPSLocator),
    KIND(GPSReferencePoint),
    KIND(IntroductionPosition),
    KIND(MarchingAntsAnimation),
    KIND(NavLink),
    KIND(NegativeSpaceTouchDetector),
    KIND(PerspectiveSwitcher),
    KIND(Removable),
    KIND(RemovableUI),
    KIND(Removable_Trigger),
    KIND(RoofEntity),
    KIND(Rotate),
    KIND(SceneInstructionalText),
    KIND(Tarvelon_Camera),
    KIND(ThenAndNow),
    KIND(WallCutout),
    KIND(WallInfluencer),
    KIND(ZoneHighlighter),
};
#undef KIND

}  // namespace

void AddSceneComponents(Node& node, Fields components) {
  for (const std::string& name : components.Keys()) {
    const auto kind = kKinds.find(name);
    // The lookup result is dereferenced two lines below, so an unknown name must not get past this
    // point.
    if (kind == kKinds.end()) components.Fail(fmt::format("unknown component \"{}\"", name));
    Fields values = components.Nested(name);
    kind->second(node, values);
    // This must follow the Configure call, since a key counts as known once it has been read. A
    // misspelt key, or a value given to a component that takes none, is refused here and not
    // silently ignored.
    values.RefuseUnknownKeys();
  }
}

}  // namespace guide
