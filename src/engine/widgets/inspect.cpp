/*
 * Reports which texts and controls are in sight, with a point for each where it can be seen or
 * pressed. Both lists start from the Stage's staged widgets, which run back to front, so whatever
 * comes later in the span may hide an earlier one. FindPoint tries sample points, Covers decides
 * what hides a pixel, and PressedAt finds what a touch there would press.
 */
#include "engine/widgets/inspect.h"

#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

using Staged = std::span<const StagedWidget>;

constexpr float kFaintest = 0.02f;
constexpr float kOpaque = 0.9f;
// A see-through image that stops touches over this share of the screen is a modal backdrop.
constexpr float kBackdropShare = 0.6f;

float Area(Vec2 size) { return size.x * size.y; }

// An image at opacity 0.5 over 70 percent of the screen covers if it is touchable, as a backdrop
// would; over 30 percent it does not. At 0.9 or more, its size no longer matters.
bool Covers(const StagedWidget& staged, Vec2 pixel) {
  if (!staged.Contains(pixel)) return false;
  const auto* image = dynamic_cast<const Image*>(staged.widget);
  if (!image || !image->takes_touches || !image->IsSolid()) return false;
  const float opacity = staged.alpha * image->opacity();
  const bool large = Area(staged.VisibleBox().size()) >= kBackdropShare * Area(Screen().size());
  return opacity >= kOpaque || (opacity > 0 && large && staged.touchable);
}

bool IsCovered(Staged above, Vec2 pixel) {
  return std::ranges::any_of(above, [pixel](auto& staged) { return Covers(staged, pixel); });
}

Rect* PressedAt(Staged all, Vec2 pixel) {
  const Widget* hit = WidgetAt(all, pixel);
  return hit ? PressTarget(&hit->rect()) : nullptr;
}

// The first of some points spread over the boxes that is `good`, middles first.
template <class Good>
std::optional<Vec2> FindPoint(const std::vector<Box2>& boxes, Good good) {
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      // The boxes are the innermost loop, so the middle of each is tried before any point off
      // centre. At most 25 points are tried per box, so a small gap between covers can be missed.
      for (const Box2& box : boxes) {
        const Vec2 point = glm::mix(box.min, box.max, Vec2(x, y));
        if (!box.empty() && good(point)) return point;
      }
    }
  }
  return {};
}

// A text inside a control answers for that control; without one, the staged state decides.
bool WouldRespond(const StagedWidget& staged) {
  const Rect* target = PressTarget(&staged.widget->rect());
  const auto* control = target ? target->node().Get<Control>() : nullptr;
  return control ? control->IsUsable() : staged.interactable;
}

// A point of the text, or of one of its spans, that is in sight.
std::optional<Vec2> FindText(Staged all, size_t index, std::optional<uint32_t> only_span) {
  const StagedWidget& staged = all[index];
  std::vector<Box2> boxes;
  for (const auto& [box, span] : static_cast<const Text*>(staged.widget)->Pieces()) {
    // Without only_span, the span is compared with itself, so all pieces pass.
    if (span != only_span.value_or(span)) continue;
    boxes.push_back(staged.placement.Around(box).Intersection(staged.clip));
  }
  const auto in_sight = [&](Vec2 point) { return !IsCovered(all.subspan(index + 1), point); };
  const auto seen = FindPoint(boxes, in_sight);
  const Rect* target = PressTarget(&staged.widget->rect());
  if (!seen || !target) return seen;
  const auto reaches = [&](Vec2 point) {
    return in_sight(point) && PressedAt(all, point) == target;
  };
  // A visible point that also presses the text's own target is preferred. If something unseen
  // takes the touches everywhere, the merely visible point is still returned.
  return FindPoint(boxes, reaches).value_or(*seen);
}

}  // namespace

std::vector<Sighting> TextsOnScreen() {
  const std::vector<StagedWidget> all = Stage::Get().Widgets();
  std::vector<Sighting> texts;
  for (size_t i = 0; i < all.size(); ++i) {
    const auto* text = dynamic_cast<const Text*>(all[i].widget);
    if (!text || all[i].alpha * text->opacity() < kFaintest) continue;
    const auto add = [&](std::string shown, std::optional<uint32_t> span) {
      const auto point = FindText(all, i, span);
      if (point) texts.push_back({std::move(shown), *point, WouldRespond(all[i])});
    };
    const auto& [whole, spans] = text->styled();
    add(whole, {});
    for (uint32_t span = 0; span < spans.size(); ++span) {
      const size_t begin = spans[span].begin;
      const size_t end = span + 1 < spans.size() ? spans[span + 1].begin : whole.size();
      // A link that makes up the whole text is left out, since the text itself is already listed.
      if (spans[span].link && end - begin < whole.size())
        add(whole.substr(begin, end - begin), span);
    }
  }
  return texts;
}

std::vector<Sighting> ControlsOnScreen() {
  const std::vector<StagedWidget> all = Stage::Get().Widgets();
  std::vector<Sighting> controls;
  for (const StagedWidget& staged : all) {
    const auto* control = dynamic_cast<const Control*>(staged.widget);
    if (!control || staged.alpha < kFaintest) continue;
    // Being hit is the test here, not being seen: a control whose every sample point presses
    // something else is not listed. An unusable one is listed, but marked as such.
    const auto point = FindPoint({staged.VisibleBox()},
                                 [&](Vec2 at) { return PressedAt(all, at) == &control->rect(); });
    if (point) controls.push_back({control->node().name(), *point, control->IsUsable()});
  }
  return controls;
}

bool IsCoveredByWidgets(Vec2 pixel) { return IsCovered(Stage::Get().Widgets(), pixel); }

}  // namespace engine
