/*
 * Builds the node trees and materials that map labels start from, and registers them with
 * Resources under the paths they are asked for by. Each template builder hangs named children on a
 * bare label node: a stick, a text box and one or more bubbles. Label components later find their
 * parts by those names, so a renamed child must be renamed in the component too. Parts start
 * switched off, and the component that uses one turns it on. The visitor's marker is made
 * differently, by adding parts to a node that already has a "marker" branch.
 */
#include "map/labels/label_templates.h"

#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "map/labels/box_label.h"
#include "map/labels/user_annotation.h"

namespace guide {
namespace {

constexpr Color kInk = Color::Rgb(0x24282E);
constexpr Color kQuietInk = Color::Rgb(0x6B7280);
constexpr Color kVisitorStick = Color::Rgb(0x2274E6);
// Enough to clear a floor and its walls, and too little to show through a building.
constexpr float kClearOfWalls = 45;
// Above the 4000 that markers.cpp gives its bubbles, so a caption is drawn after them.
constexpr int kCaptionQueue = 4010;

// An empty path leaves that texture unset, for a component to fill in later as AdminLabel and
// NavigationPOI do in Start. Each call makes a new material, so a queue or depth test set on the
// result touches no other label part.
MaterialPtr MarkerMaterial(std::string_view picture = {}, std::string_view faded_to = {}) {
  auto material = std::make_shared<Material>("Unlit/Marker");
  if (!picture.empty()) material->main_texture = Resources::Load<Texture>(picture);
  if (!faded_to.empty()) material->fade_texture = Resources::Load<Texture>(faded_to);
  material->color = kInk;
  material->depth_advance = kClearOfWalls;
  material->double_sided = true;
  return material;
}

MaterialPtr PlainMaterial(Color color, std::string_view picture = {}) {
  auto material = std::make_shared<Material>("Unlit/Transparent");
  if (!picture.empty()) material->main_texture = Resources::Load<Texture>(picture);
  material->color = color;
  material->double_sided = true;
  return material;
}

// Changes the material it is given and returns the same pointer, so it can wrap a call that makes
// one. Given a material already in use elsewhere, it would change that use as well.
MaterialPtr OnTop(MaterialPtr material) {
  material->depth_test = kDepthAlways;
  return material;
}

Node& AddLine(Node& label, Color color) {
  Node& line = label.AddChild("line");
  line.Add<LineRenderer>(PlainMaterial(color));
  return line;
}

// It stays away until a label of its kind takes it. `reach` is half the side of what a finger hits.
Node& AddBubble(Node& label, std::string name, std::string tag, MaterialPtr material, float reach) {
  Node& bubble = label.AddChild(std::move(name));
  bubble.SetActive(false);
  // A marker's first Animate replaces this scale through PoseBubble. Until then a bubble that has
  // been switched on still takes up no room.
  bubble.SetLocalScale(kZero);
  bubble.Add<MeshRenderer>(Mesh::Quad(), std::move(material));
  // Without a tag the bubble gets no layer and no collider, so a finger cannot hit it. The
  // navigation bubble is built this way, and its reach of 0 is never read.
  if (tag.empty()) return bubble;
  bubble.tag = std::move(tag);
  bubble.layer = Layer("POI_Button");
  // In the bubble's own units, so the area to hit grows and shrinks with the bubble. A reach of
  // 0.72 gives a square 1.44 on a side.
  bubble.Add<Collider>(Bounds{{-reach, -reach, -0.01f}, {reach, reach, 0.01f}});
  return bubble;
}

// Returns the text itself, so that callers can go on to set its queue, plate or depth advance.
Text3D& AddText(Node& parent, std::string name, FontFace face, float size, Color color) {
  Text3D& text = parent.AddChild(std::move(name)).Add<Text3D>(face, size);
  text.material().color = color;
  text.material().depth_test = kDepthAlways;
  return text;
}

// A unit of the box is two reference pixels. It turns its back to the camera, so its parts turn
// round.
void AddBox(Node& label) {
  // Made on the first call and shared by every box after that.
  static const MeshPtr frame = BoxLabel::NineSlice({1, 2.5f}, {9, 9});
  Node& box = label.AddChild("box");
  box.SetActive(false);
  Node& quad = box.AddChild("POI_Quad");
  quad.tag = "POIContent";
  quad.layer = Layer("POI_Button");
  quad.Add<MeshRenderer>(frame, OnTop(PlainMaterial(kWhite, "Materials/label_frame")));
  AddText(box, "POI_Text", FontFace::kSemiBold, 6, kInk);
  AddText(box, "Subtitle", FontFace::kMedium, 3.6f, kQuietInk);
  Node& icon = box.AddChild("Aux");
  icon.SetLocalScale(Vec3(8));
  icon.Add<MeshRenderer>(Mesh::Quad(), PlainMaterial(kQuietInk, "Materials/ic_label_more"));
  // Starts at 1 to leave the first child, the frame, as it is: its material is double sided and
  // shows from behind too. The texts and the icon are turned to read the right way round. The
  // frame must therefore stay the first child added.
  for (int i = 1; i < box.child_count(); ++i) box.child(i).SetLocalRotation(AngleAxis(180, kUp));
}

void AddCommonParts(Node& label) {
  // The stick stays off unless a component wants it, as NavigationPOI::Start does.
  AddLine(label, kInk).SetActive(false);
  AddBox(label);
  Node& bubble = AddBubble(label, "generic_bubble", "GenericPOI", MarkerMaterial(), 0.5f);
  // One unit further forward than the bubble's own material, 46 against 45, to put the digits in
  // front of the disc they sit on.
  AddText(bubble, "number", FontFace::kSemiBold, 0.3f, kWhite).material().depth_advance =
      kClearOfWalls + 1;
}

void AddZoneCaption(Node& label) {
  Node& caption = label.AddChild("zone_caption");
  caption.SetActive(false);
  Text3D& text = AddText(caption, "text", FontFace::kSemiBold, 7.4f, kWhite);
  text.node().SetLocalPosition({0, -kZoneCaptionDrop, 0});
  text.SetPlate(kWhite.WithAlpha(0.94f), kInk);
  text.material().render_queue = kCaptionQueue;
}

void BuildLabel(Node& label) {
  AddCommonParts(label);
  AddBubble(label, "zone_bubble", "ZoneBubble", OnTop(MarkerMaterial("Materials/ic_map_dot_zone")),
            0.6f);
  AddZoneCaption(label);
  AddBubble(label, "admin_bubble", "AdminPOI", MarkerMaterial(), 0.8f);
  AddBubble(label, "navigation_bubble", "", MarkerMaterial(), 0)
      .AddChild("navigation_bubble_icon")
      .Add<MeshRenderer>(Mesh::Quad(), OnTop(MarkerMaterial()));
}

void BuildMobileLabel(Node& label) {
  AddCommonParts(label);
  const auto material =
      MarkerMaterial("Materials/ic_map_dot_poi", "Materials/ic_map_dot_poi_highlighted");
  material->render_queue = BoxLabel::UNEXPANDED_BUBBLE_RENDER_QUEUE;
  AddBubble(label, "poi_bubble", "POIBubble", material, 0.72f);
}

}  // namespace

// The two templates share the stick, the box and the generic bubble. Only "MapLabel" has the zone,
// admin and navigation bubbles, and only "MapLabel_Mobile" has the POI bubble, so a component must
// be put on the template that holds its part.
void RegisterLabelTemplates() {
  Resources::RegisterTemplate("Prefabs/MapLabel", BuildLabel);
  Resources::RegisterTemplate("Prefabs/MapLabel_Mobile", BuildMobileLabel);
  Resources::Register<Material>("Materials/mylist_bubble", [] {
    return MarkerMaterial("Materials/ic_map_dot_mylist", "Materials/ic_map_dot_mylist_highlighted");
  });
  Resources::Register<Material>("Materials/poi_bubble_nearby_mobile",
                                [] { return MarkerMaterial("Materials/ic_map_dot_nearby"); });
  Resources::Register<Material>("Materials/ZoneHighlightMaterial",
                                [] { return PlainMaterial(kWhite); });
  Resources::Register<Material>("Materials/wayfinding_path_mat", [] {
    // The marker shader takes no tint from the line, so the dashes keep their own colours.
    auto material = OnTop(MarkerMaterial("Materials/wayfinding_path"));
    material->render_queue = 3500;
    return material;
  });
}

// The node must already have "marker" and "marker/arrow" below it, since both lookups are used
// without a check. The stick and both heads start disabled.
void BuildVisitorMarker(Node& line_marker) {
  AddLine(line_marker, kVisitorStick).Require<LineRenderer>().SetEnabled(false);
  const auto add_head = [](Node& head) -> Drawable& {
    head.SetLocalScale(Vec3(2));
    auto material = OnTop(
        MarkerMaterial("Materials/ic_map_marker_user", "Materials/ic_map_marker_user_followme"));
    material->render_queue = BoxLabel::TEXT_RENDER_QUEUE;
    Drawable& drawable = head.Add<MeshRenderer>(Mesh::Quad(), material);
    drawable.SetEnabled(false);
    return drawable;
  };
  auto& annotation = line_marker.Add<UserAnnotation>();
  annotation.MarkerRenderer = add_head(*line_marker.Find("marker/arrow"));
  annotation.StandaredMarkerRenderer =
      add_head(line_marker.Find("marker")->AddChild("selector_head"));
}

}  // namespace guide
