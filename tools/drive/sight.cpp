/*
 * Tells what a visitor could see at this moment: texts, controls, map labels and the route.
 * LabelsOnScreen filters the map's labels, FindOnScreen looks a name up among texts, controls and
 * labels, and DescribeScreen puts everything into one line of JSON. Sightings hold pixels counted
 * from the bottom, and ToPoints and ToPixels convert to and from points counted from the top.
 * Searches run from the end of a list, where the frontmost entry stands.
 */
#include "drive/sight.h"

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/markers.h"
#include "map/labels/poi_label.h"
#include "map/labels/user_annotation.h"
#include "map/labels/zone_label.h"
#include "wayfinding/wayfinding_logic.h"

namespace drive {
namespace {

using namespace guide;
using Json = nlohmann::ordered_json;

// A bubble that is still smaller than this, in reference pixels, has not appeared yet.
constexpr float kSmallestBubble = 12;

// Each later match overwrites an earlier one, so the order of the tests counts where a label is of
// several types. A label that matches none stays a marker.
void Identify(const MapLabel& label, LabelSighting& seen) {
  seen.kind = "marker";
  seen.id = label.poi_id;
  if (dynamic_cast<const POILabel*>(&label)) seen.kind = "poi";
  if (dynamic_cast<const NavigationPOI*>(&label)) seen.kind = "route";
  if (dynamic_cast<const UserAnnotation*>(&label)) seen.kind = "visitor";
  if (const auto* zone = dynamic_cast<const ZoneLabel*>(&label)) {
    seen.kind = "zone";
    seen.id = zone->Id;
  }
  if (const auto* amenity = dynamic_cast<const AdminLabel*>(&label)) {
    seen.kind = "amenity";
    seen.type = amenity->type;
  }
}

template <class List, class Test>
std::optional<Sighting> Frontmost(const List& list, Test matches) {
  // Searching backwards finds the last match first. A LabelSighting is cut down to its Sighting in
  // the copy.
  const auto found = std::find_if(list.rbegin(), list.rend(), matches);
  return found == list.rend() ? std::nullopt : std::optional<Sighting>(*found);
}

Json Placed(Json entry, const Sighting& seen) {
  const Vec2 points = ToPoints(seen.position);
  entry["x"] = std::lround(points.x);
  entry["y"] = std::lround(points.y);
  return entry;
}

Json DescribeRoute() {
  Json route = Json::array();
  if (!WayfindingLogic::Instance) return route;
  for (const WayfindingPoint& point : WayfindingLogic::Instance->currentPath) {
    // x is the latitude and y the longitude.
    const Vec2 place = ExploreLogic::Instance->GPSFromWorldPos(point.position);
    route.push_back(
        {{"type", NameOf(point.type)}, {"floor", point.floor}, {"lat", place.x}, {"lon", place.y}});
  }
  return route;
}

}  // namespace

Vec2 ToPoints(Vec2 pixels) {
  // On a screen 1000 pixels high with 2 pixels to the point, a y of 900 becomes (1000 - 900) / 2 =
  // 50.
  return Vec2(pixels.x, Screen().height - pixels.y) / host::kPixelsPerPoint;
}

Vec2 ToPixels(Vec2 points) {
  const Vec2 pixels = points * host::kPixelsPerPoint;
  return {pixels.x, Screen().height - pixels.y};
}

std::vector<LabelSighting> LabelsOnScreen() {
  std::vector<LabelSighting> labels;
  const Camera* camera = Camera::Main();
  if (!camera || !ExploreLogic::Instance) return labels;
  // A copy of the children, so adding the visitor's marker does not touch the scene.
  std::vector<Node*> objects = ExploreLogic::Instance->poi_parent->children();
  if (UserAnnotation::Instance) objects.push_back(&UserAnnotation::Instance->node());

  for (const Node* object : objects) {
    const MapLabel* label = object->Get<MapLabel>();
    const Node* bubble = label && label->active() ? label->ShownBubble() : nullptr;
    // The limit grows with the label's scale factor: at 0.5 a bubble has to be larger than 6.
    if (!bubble ||
        bubble->world_scale().x <= kSmallestBubble * label->currentScreenSpaceScaleFactor.x)
      continue;
    const Vec3 at = camera->WorldToScreenPoint(bubble->position());
    // A point behind the camera can still project into the screen's box, so its depth is checked
    // as well.
    const bool in_view = at.z > camera->near_clip && at.z < camera->far_clip &&
                         Box2{Vec2(0), Screen().size()}.Contains(at);
    if (!in_view || IsCoveredByWidgets(at)) continue;
    Identify(*label, labels.emplace_back(LabelSighting{{label->title, at}}));
  }
  return labels;
}

std::optional<Sighting> FindOnScreen(std::string_view text) {
  const auto equal = [text](const Sighting& seen) { return seen.name == text; };
  const std::vector<Sighting> texts = TextsOnScreen();
  // Exact names of each kind come before parts of a text, so a short caption is not lost to a
  // longer text that contains it.
  if (auto found = Frontmost(texts, equal)) return found;
  if (auto found = Frontmost(ControlsOnScreen(), equal)) return found;
  const std::vector<LabelSighting> labels = LabelsOnScreen();
  if (auto found = Frontmost(labels, equal)) return found;
  if (auto found = Frontmost(
          texts, [text](const Sighting& seen) { return seen.name.find(text) != text.npos; })) {
    return found;
  }
  // Identify gives a type to amenities alone; without the check an empty text would match the
  // labels that have none.
  return Frontmost(
      labels, [text](const LabelSighting& seen) { return !text.empty() && seen.type == text; });
}

// The driver's expect command addresses these keys by path, so renaming one breaks the scripts
// that use it.
std::string DescribeScreen(host::Session& session) {
  Json texts = Json::array(), controls = Json::array(), labels = Json::array();
  for (const Sighting& text : TextsOnScreen()) texts.push_back(Placed({{"text", text.name}}, text));
  for (const Sighting& control : ControlsOnScreen())
    controls.push_back(Placed({{"name", control.name}}, control));
  for (const LabelSighting& label : LabelsOnScreen()) {
    labels.push_back(
        Placed({{"kind", label.kind}, {"id", label.id}, {"title", label.name}}, label));
    if (!label.type.empty()) labels.back()["type"] = label.type;
  }
  const auto audio = session.device().audio();
  const Json answer = {
      {"ok", true},
      {"texts", texts},
      {"controls", controls},
      {"labels", labels},
      {"floor", FloorManager::Instance ? FloorManager::Instance->currentFloor : kNoFloor},
      {"route", DescribeRoute()},
      {"audio", {{"playing", audio.playing}, {"url", audio.url}, {"ms", audio.ms}}},
      {"opened", session.device().opened},
      {"errors", session.scene().errors()}};
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
