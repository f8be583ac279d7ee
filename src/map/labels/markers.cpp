/*
 * Implements the labels that show a round bubble: amenities, numbered or pictured places, and
 * steps of a route. BubbleMarker adds an eased bubble scale to MapLabel's stick, and listens for
 * zones opening and closing while it is enabled. Showing and hiding only set targets, which
 * Animate then approaches frame by frame. The kinds differ mainly in Start, where each picks its
 * picture and render queue. Overrides of Start and Animate call the base version first, because
 * they build on the parts and scales it sets up.
 */
#include "map/labels/markers.h"

#include "engine/render/text3d.h"
#include "engine/scene/resources.h"
#include "map/labels/zone_label.h"

namespace guide {
namespace {

// Where bubbles overlap, the higher queue is drawn later: amenities first, then markers, then
// route icons.
constexpr int kAmenityQueue = 3000;
constexpr int kMarkerQueue = 4000;
constexpr int kRouteIconQueue = 5000;
constexpr float kNumberedSize = 37;

// The first one also stands in for unknown types.
constexpr AdminLabel::Icon kAmenityIcons[] = {
    {"Information", "Admin Pois/ic_map_admin_info", "info_outline"},
    {"Bus", "Admin Pois/ic_map_admin_bus", "directions_bus"},
    {"Tickets", "Admin Pois/ic_map_admin_tickets", "confirmation_number"},
    {"Restroom", "Admin Pois/ic_map_admin_restroom", "wc"},
    {"Drinking Fountain", "Admin Pois/ic_map_admin_water", "local_drink"},
    {"Giftshop", "Admin Pois/ic_map_admin_shop", "local_mall"},
    {"Food", "Admin Pois/ic_map_admin_food", "restaurant"},
    {"Scenic View", "Admin Pois/ic_map_marker_admin_view", "photo_camera"},
    {"Ferry", "Admin Pois/ic_map_marker_admin_ferry", "directions_boat"},
    {"Parking", "Admin Pois/ic_map_marker_admin_parking", "local_parking"},
    {"Playground", "Admin Pois/ic_map_marker_admin_playground", "child_care"},
    {"Stairs", "Admin Pois/ic_map_admin_stairs", "stairs"},
    {"Special Exhibit", "Admin Pois/ic_map_dot_special_exhibit", "star"},
    {"Disabled Access", "Admin Pois/ic_map_admin_accessible", "accessible"},
    {"Campground", "Admin Pois/ic_map_admin_campground", "night_shelter"},
    {"Picnic Area", "Admin Pois/ic_map_admin_picnic", "deck"},
    {"Trailhead", "Admin Pois/ic_map_admin_trailhead", "hiking"},
    {"Gas Station", "Admin Pois/ic_map_admin_gas-station", "local_gas_station"},
    {"Elevator-Up", "Admin Pois/ic_map_admin_elevator_up", "arrow_circle_up"},
    {"Elevator-Down", "Admin Pois/ic_map_admin_elevator_down", "arrow_circle_down"},
    {"Bidirectional Elevator", "Admin Pois/ic_map_admin_elevator", "elevator"},
    {"Amphitheatre", "Admin Pois/ic_map_admin_theater", "theater_comedy"},
    {"Coat-Check", "Admin Pois/ic_map_admin_coat_check", "checkroom"},
    {"Escalator", "navigation_icons/ic_map_marker_escalator", "escalator"},
    {"Tour Services", "Admin Pois/ic_map_marker_tours", "tour"},
};

}  // namespace

// The same rows give marker_art.cpp the pictures to register and AdminLabel::Start the one to
// load, so the two cannot drift apart.
const std::span<const AdminLabel::Icon> AdminLabel::adminIcons = kAmenityIcons;

void BubbleMarker::Awake() {
  MapLabel::Awake();
  // The template must have a child of this name, since Start and OnEnable use the result without a
  // check.
  bubble = node().Find(bubble_name_);
}

void BubbleMarker::Start() {
  MapLabel::Start();
  bubble->SetLocalPosition(lineAnchor);
  // Templates leave every bubble switched off, so this line decides which one the label shows.
  bubble->SetActive(true);
}

void BubbleMarker::OnEnable() {
  ZoneLabel::OnZoneActivated.Add(this, &BubbleMarker::ZoneWasActivated);
  ZoneLabel::OnZoneDeactivated.Add(this, &BubbleMarker::ZoneWasDeactivated);
  // The open zone may have been closed while this marker was put away and not listening.
  if (bubble->active_self() && !ZoneLabel::ActivatedZone) ZoneWasDeactivated();
}

void BubbleMarker::OnDisable() {
  ZoneLabel::OnZoneActivated.RemoveAll(this);
  ZoneLabel::OnZoneDeactivated.RemoveAll(this);
}

// The base call must come first, as it refreshes the scale that PoseBubble multiplies by. A scale
// of 0 shrinks the bubble to nothing but leaves its node active.
void BubbleMarker::Animate() {
  MapLabel::Animate();
  Approach(currentBubbleScale, destinationBubbleScale);
  PoseBubble(*bubble, BUBBLE_CONSTANT_SCALE_FACTOR * currentBubbleScale);
}

// A hidden marker ignores every request to appear, whether from a floor change or a closing zone,
// until Show clears the flag.
void BubbleMarker::AnimateIn() {
  if (isHidden) return;
  MapLabel::AnimateIn();
  SetTarget(destinationBubbleScale, 1);
}

void BubbleMarker::AnimateOut() {
  MapLabel::AnimateOut();
  SetTarget(destinationBubbleScale, 0);
}

// The flag must be cleared before AnimateIn, which tests it. On another floor nothing moves yet,
// but a later refresh is free to bring the marker in.
void BubbleMarker::Show() {
  isHidden = false;
  if (VisibleOnCurrentFloor()) AnimateIn();
}

void BubbleMarker::Hide() {
  isHidden = true;
  AnimateOut();
}

void BubbleMarker::ZoneWasDeactivated() {
  if (ShouldAnimateIn()) AnimateIn();
}

void AdminLabel::Start() {
  BubbleMarker::Start();
  // An unknown type falls back to the first row, "Information".
  const auto known = std::ranges::find(adminIcons, type, &Icon::type);
  const Icon& icon = known == adminIcons.end() ? adminIcons.front() : *known;
  Material& material = BubbleRenderer().material();
  material.SetTexture("_MainTex", Resources::Load<Texture>(icon.resource));
  material.render_queue = kAmenityQueue;
}

void GenericPOI::Start() {
  BubbleMarker::Start();
  // A custom material wins over a texture, and with neither the bubble keeps the template's
  // material.
  if (CustomMaterial) {
    BubbleRenderer().SetMaterial(CustomMaterial);
  } else if (texture) {
    BubbleRenderer().material().SetTexture("_MainTex", texture);
  }
  // Set after the choice above, because the queue belongs to whichever material is now in place.
  BubbleRenderer().material().render_queue = kMarkerQueue;

  Text3D& number = *bubble->GetInChildren<Text3D>();
  // A negative number means none: the digits are switched off and the bubble keeps its usual size.
  // Zero is a real number and is drawn.
  number.node().SetActive(render_number >= 0);
  if (render_number < 0) return;
  number.SetText(std::to_string(render_number));
  number.material().render_queue = kMarkerQueue;
  BUBBLE_CONSTANT_SCALE_FACTOR = kNumberedSize;
}

void NavigationPOI::Start() {
  BubbleMarker::Start();
  icon = node().Find("navigation_bubble/navigation_bubble_icon");
  icon->SetLocalPosition(lineAnchor);
  BubbleRenderer().material().SetTexture("_MainTex", texture);
  BubbleRenderer().material().render_queue = kMarkerQueue;
  // Without a texture of its own the disc is not drawn, but its node stays active so that the icon
  // beneath it still shows.
  BubbleRenderer().SetEnabled(texture != nullptr);
  Material& icon_material = icon->Require<Drawable>().material();
  icon_material.SetTexture("_MainTex", texture_icon);
  icon_material.render_queue = kRouteIconQueue;
  // The template switches the stick off, and route markers are the ones here that turn it on.
  line->SetActive(true);
}

void NavigationPOI::Animate() {
  BubbleMarker::Animate();
  // Replaces the turn that PoseBubble has just given. The bubble still faces along the camera's
  // view, but its up side points along `direction`.
  bubble->SetLocalRotation(LookRotation(mainCam->forward(), direction));
  // The same height as the stick's upper end, so the bubble rides on its tip.
  bubble->SetLocalPosition(kUp * currentHeight);
  // The icon is a child of the bubble and would turn with it. Setting its world rotation after the
  // bubble's keeps it upright to the camera.
  icon->SetRotation(mainCam->rotation());
  // The stick disappears as soon as the marker is told to leave, while the bubble is still
  // shrinking.
  lineRenderer->SetEnabled(destinationBubbleScale > 0);
}

}  // namespace guide
