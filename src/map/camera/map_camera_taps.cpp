#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "map/camera/map_camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/markers.h"
#include "map/labels/poi_label.h"
#include "map/labels/zone_label.h"
#include "map/poi_manager.h"

namespace guide {
namespace {

constexpr std::chrono::milliseconds kQuietAfterTwist{300};
constexpr Seconds kIsolationTime = 1;
constexpr Seconds kScrollTime = 0.5f;

// Of several objects along the ray, the one whose own position lies nearest to it.
const Node* PickButton(const Ray& ray) {
  const std::vector<RayHit> hits = RaycastAll(ray, Layer("POI_Button"));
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
  floorManager->IsolateFloor(tapped->Position, kIsolationTime, nullptr, false, false);
}

// False for a tap on the empty map.
bool Tarvelon_Camera::TapOnLabel(Vec2 point) {
  const Node* button = PickButton(Camera::Main()->ScreenPointToRay(point));
  if (!button) return false;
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
  const float rise = floorManager->FloorSelectorOffset * group.PositionInStackRelativeToGround;
  MoveToHeight(node(), floorManager->FloorSelectorPosY + rise, duration).Replacing("scroll");
  TellMainCanvas("FloorSelectorFloorInFocus", group.Position);
}

}  // namespace guide
