/*
 * Turns the scene's canvases into one flat list of widgets, back to front, each with its screen
 * placement, clip and alpha. Drawing walks the list forwards and touch lookup walks it backwards,
 * so what is drawn last is touched first. The list is built anew for each request, after any
 * waiting layout, by a descent that hands every child its own copy of the inherited state.
 */
#include "engine/widgets/stage.h"

#include "engine/input/input.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/pointer_router.h"

namespace engine {
namespace {

// How far, in units, a row's shadow or badge may reach beyond it.
constexpr float kOverhang = 24;

Placement PlaceChild(const Placement& parent, const Node& child) {
  glm::mat2 axes = parent.axes;
  if (child.local_rotation() != kNoRotation) {
    axes *= glm::mat2(glm::mat3_cast(child.local_rotation()));
  }
  axes[0] *= child.local_scale().x;
  axes[1] *= child.local_scale().y;
  return {axes, parent.ToScreen(child.local_position())};
}

// The clip in the object's own space, with room for what overhangs.
Box2 LocalClip(const Inherited& state) {
  const glm::mat2 inverse = glm::inverse(state.placement.axes);
  // Inverts the placement: local = inverse * screen - inverse * origin. The box around the result
  // also covers a turned clip.
  const Box2 clip = Placement{inverse, inverse * -state.placement.origin}.Around(state.clip);
  return {clip.min - kOverhang, clip.max + kOverhang};
}

// Compares in the parent's space and takes no account of the row's own turn or scale.
bool LiesOutside(const Rect& row, const Box2& clip) {
  const Vec2 position = row.node().local_position();
  const Box2 bounds = row.bounds();
  return position.y + bounds.max.y < clip.min.y || position.y + bounds.min.y > clip.max.y ||
         position.x + bounds.max.x < clip.min.x || position.x + bounds.min.x > clip.max.x;
}

// Works from the local transforms: reading world positions would make every scroll step mark all
// rows as moved.
void Collect(const Rect& rect, Inherited state, std::vector<StagedWidget>& staged) {
  for (const Widget* widget : rect.widgets()) {
    if (widget->enabled()) widget->Affect(state);
  }
  // Alpha is inherited, so a transparent object takes its whole subtree out of the list.
  if (state.alpha <= 0) return;
  for (Widget* widget : rect.widgets()) {
    if (widget->enabled()) staged.push_back({state, widget});
  }
  // The clip is narrowed after the object's own widgets are staged, so it binds only the
  // descendants.
  if (rect.clips_children) {
    state.clip = state.clip.Intersection(state.placement.Around(rect.bounds()));
    if (state.clip.empty()) return;
  }
  // Only children placed by a layout are skipped by their own rectangle. Elsewhere a child may lie
  // outside the clip while its descendants reach into it, so those are visited.
  const auto rows_clip = rect.ArrangesChildren() ? std::optional(LocalClip(state)) : std::nullopt;
  for (const Rect* child : rect.children()) {
    if (!child->node().active_self() || (rows_clip && LiesOutside(*child, *rows_clip))) continue;
    Inherited below = state;
    below.placement = PlaceChild(state.placement, child->node());
    Collect(*child, below, staged);
  }
}

}  // namespace

bool StagedWidget::Contains(Vec2 pixel) const {
  return clip.Contains(pixel) && widget->rect().bounds().Contains(placement.ToLocal(pixel));
}

Widget* WidgetAt(std::span<const StagedWidget> widgets, Vec2 pixel) {
  for (auto each = widgets.rbegin(); each != widgets.rend(); ++each) {
    if (each->touchable && each->Contains(pixel) &&
        each->widget->StopsTouch(each->placement.ToLocal(pixel))) {
      return each->widget;
    }
  }
  return nullptr;
}

Stage::Stage() {
  // The callbacks keep a pointer to this stage, so it must stay where it is for as long as they
  // can be called.
  Input::Get().widget_at = [this](Vec2 pixel) {
    const Widget* widget = WidgetAt(Widgets(), pixel);
    return widget ? &widget->node() : nullptr;
  };
  Scene::System<OverlaySource>().paint = [this](OverlayList& list) {
    Painter painter(list);
    for (const StagedWidget& staged : Widgets()) {
      if (auto* graphic = dynamic_cast<Graphic*>(staged.widget)) painter.Draw(*graphic, staged);
    }
  };
  Scene::System<PointerRouter>();
}

void Stage::Add(Canvas& canvas) {
  // Handles of destroyed canvases must go before the sort, which dereferences each one. The sort
  // is stable: of canvases with equal order, the one added later lies in front.
  std::erase_if(canvases_, [](const Handle<Canvas>& each) { return !each; });
  canvases_.emplace_back(canvas);
  std::ranges::stable_sort(canvases_, {}, [](auto& each) { return each->sort_order(); });
}

std::vector<StagedWidget> Stage::Widgets() const {
  LayOutNow();
  std::vector<StagedWidget> staged;
  for (const Canvas* canvas : canvases_) {
    if (!canvas || !canvas->active()) continue;
    // A canvas starts from an empty placement, with the whole screen as its clip.
    const Inherited state{PlaceChild({}, canvas->node()), {{0, 0}, Screen().size()}};
    Collect(canvas->rect(), state, staged);
  }
  return staged;
}

}  // namespace engine
