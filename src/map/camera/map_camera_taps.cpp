#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/markers.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"
#include "map/map_request.h"
#include "map/poi_manager.h"

namespace guide {
namespace {

constexpr std::chrono::milliseconds kQuietAfterTwist{300};
constexpr Seconds kIsolationTime = 1;
constexpr Seconds kScrollTime = 0.5f;
// A picture's pixel less opaque than this lets a tap through to what lies behind.
constexpr float kSeenThrough = 0.5f;

// The ray meets a picture that the object draws, not only the margin that makes it easier to hit.
bool ShowsWhereHit(const RayHit& hit) {
  const Node& object = hit.collider->node();
  // The building lies under every label, and a tap just beside a bubble still means the bubble.
  if (object.tag == "BuildingHitArea") return false;
  const Drawable* picture = object.Get<Drawable>();
  if (!picture || !picture->enabled()) return false;
  const Bounds drawn = picture->LocalBounds();
  const Vec3 at = object.ToLocal(hit.point);
  if (at.x < drawn.min.x || at.x > drawn.max.x || at.y < drawn.min.y || at.y > drawn.max.y) {
    return false;
  }
  // A round bubble's picture leaves its square's corners clear.
  const TexturePtr& texture = picture->material().main_texture;
  if (picture->surfaces.at(0).mesh != Mesh::Quad() || !texture ||
      texture->bitmap().pixels.empty()) {
    return true;
  }
  const Bitmap& pixels = texture->bitmap();
  const int x = std::clamp(static_cast<int>((at.x + 0.5f) * pixels.width), 0, pixels.width - 1);
  const int y = std::clamp(static_cast<int>((0.5f - at.y) * pixels.height), 0, pixels.height - 1);
  return pixels.At(x, y).a >= kSeenThrough;
}

// A finger picks what is drawn where it touches: of the pictures there, the one drawn last, which
// is the one in the latest queue and, within it, the nearest. Where it touches only the margins
// around them, the object whose own position lies nearest to the ray.
const Node* PickButton(const Ray& ray) {
  const std::vector<RayHit> hits = RaycastAll(ray, Layer("POI_Button"));
  const RayHit* front = nullptr;
  std::pair<int, float> front_order;
  for (const RayHit& hit : hits) {
    if (!ShowsWhereHit(hit)) continue;
    const std::pair order{hit.collider->node().Require<Drawable>().material().queue(),
                          -hit.distance};
    if (front && order <= front_order) continue;
    front = &hit;
    front_order = order;
  }
  if (front) return &front->collider->node();
  const auto nearest = std::ranges::min_element(hits, {}, [&ray](const RayHit& hit) {
    return glm::length(glm::cross(ray.direction, hit.collider->node().position() - ray.origin));
  });
  return nearest == hits.end() ? nullptr : &nearest->collider->node();
}

template <class Label>
Label& LabelOf(const Node& bubble) {
  return *Handle(bubble.GetInParents<Label>());
}

}  // namespace

void Tarvelon_Camera::OnTap(TapGesture* sender) {
  if (Time::Wall() < last_rotate_time + kQuietAfterTwist || isRotating || pinchStarted) return;
  if (IsOverUi(*sender)) return;
  const Vec2 point = sender->screen_position();
  if (FloorManager::FloorSelectorIsReadyAndEnabled()) return TapInSelector(point);
  if (TapOnLabel(point)) return;

  if (!ExploreLogic::TourModeEnabled) {
    if (ZoneLabel::ActivatedZone) ZoneLabel::DeactivateAllZones();
  } else if (!isAnimatingTransition) {
    ExploreLogic::Instance->TemporarilyDisableExpandedPoi();
    poiManager->DisableAutoExpand();
  }
}

void Tarvelon_Camera::TapInSelector(Vec2 point) {
  const auto floor_under = [this](Vec2 screen_point) {
    const Vec3 spot = GroundUnder(screen_point);
    return NearestFloor([spot](const FloorGroup& group) {
      return glm::distance(group.FloorSelectorPosition, spot);
    });
  };
  const FloorGroup *centred = floor_under(Screen().size() / 2.0f), *tapped = floor_under(point);
  if (!centred || !tapped) return;
  if (centred->Position != tapped->Position) return ScrollToFloor(*tapped, kScrollTime);
  MapRequest::Overtake();
  floorManager->IsolateFloor(tapped->Position, kIsolationTime, nullptr, false, false);
}

// False for a tap on the empty map.
bool Tarvelon_Camera::TapOnLabel(Vec2 point) {
  const Node* button = PickButton(Camera::Main()->ScreenPointToRay(point));
  if (!button) return false;
  // The visitor has chosen what the map shows next.
  if (button->tag != "POIContent") MapRequest::Overtake();
  if (button->tag == "BuildingHitArea") {
    if (floorManager) floorManager->RevealFloorSelector();
  } else if (button->tag == "POIBubble") {
    LabelOf<POILabel>(*button).onTapBubble();
  } else if (button->tag == "AdminPOI" || button->tag == "GenericPOI") {
    LabelOf<BubbleMarker>(*button).OnTap();
  } else if (button->tag == "ZoneBubble") {
    LabelOf<ZoneLabel>(*button).onTap();
  } else {
    return button->tag == "POIContent";
  }
  return true;
}

FloorGroup* Tarvelon_Camera::NearestFloor(
    const std::function<float(const FloorGroup&)>& distance) const {
  FloorGroup* nearest = nullptr;
  float least = 10000;
  for (const auto& group : floorManager->GetFloorGroups()) {
    if (distance(*group) >= least) continue;
    least = distance(*group);
    nearest = group;
  }
  return nearest;
}

void Tarvelon_Camera::ScrollToFloor(const FloorGroup& group, Seconds duration) {
  // As high as the flight to the spread floors from that floor would put the camera, so that it
  // aims at the floor it names.
  MoveToHeight(node(), floorManager->SelectorCameraHeight(group), duration).Replacing("scroll");
  TellMainCanvas("FloorSelectorFloorInFocus", group.Position);
}

}  // namespace guide
