/*
 * Lays out lazily: a request marks a rectangle and its ancestors, and the topmost of them waits in
 * a scene-wide queue. The layout phase, or an earlier LayOutNow, walks from there down the marked
 * paths, a rectangle before its children. The widgets' wishes are cached on the rectangle until
 * InvalidateLayout drops them.
 */
#include "engine/scene/scene.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// The topmost rectangles under which something waits to be laid out.
struct LayoutQueue : SceneSystem {
  void Step(Phase phase) override {
    if (phase == Phase::kLayout) LayOutNow();
  }

  std::vector<Handle<Rect>> roots;
};

// The largest wish of the enabled widgets, unless one of them overrules it.
template <class Ask>
float Negotiate(const Rect& rect, int axis, Ask ask) {
  float length = 0;
  for (const Widget* widget : rect.widgets()) {
    if (widget->enabled()) length = std::max(length, ask(*widget));
  }
  for (const Widget* widget : rect.widgets()) {
    if (widget->enabled()) length = widget->Overrule(axis, length);
  }
  return length;
}

}  // namespace

void LayOutNow() {
  // The list is taken out first, so a rectangle queued during the pass waits in a fresh list and
  // cannot disturb this loop.
  for (Rect* root : std::exchange(Scene::System<LayoutQueue>().roots, {})) {
    if (root) root->LayOut();
  }
}

float Rect::PreferredWidth() const {
  if (!preferred_width_) {
    preferred_width_ = Negotiate(*this, 0, [](auto& widget) { return widget.PreferredWidth(); });
  }
  return *preferred_width_;
}

float Rect::PreferredHeight(float width) const {
  if (!preferred_size_ || preferred_size_->x != width) {
    const auto ask = [width](auto& widget) { return widget.PreferredHeight(width); };
    preferred_size_ = {width, Negotiate(*this, 1, ask)};
  }
  return preferred_size_->y;
}

bool Rect::ArrangesChildren() const {
  return std::ranges::any_of(
      widgets_, [](const Widget* widget) { return widget->enabled() && widget->IsLayout(); });
}

void Rect::InvalidateLayout() {
  preferred_width_.reset();
  preferred_size_.reset();
  RequestLayout();
  if (parent_ && parent_->ArrangesChildren()) parent_->InvalidateLayout();
}

void Rect::RequestLayout() {
  needs_layout_ = true;
  // The climb ends at the first ancestor already marked, whose root is queued or being laid out;
  // so repeated requests under one root queue it once.
  for (Rect* rect = this; rect && !std::exchange(rect->leads_to_layout_, true);
       rect = rect->parent_) {
    if (!rect->parent_) Scene::System<LayoutQueue>().roots.emplace_back(rect);
  }
}

void Rect::LayOut() {
  if (!leads_to_layout_) return;
  if (needs_layout_) {
    // All enabled widgets fit the rectangle before the first one arranges the children, so that
    // these are placed in the fitted size.
    for (const auto step : {&Widget::FitSelf, &Widget::Arrange}) {
      for (Widget* widget : widgets_) {
        if (widget->enabled()) (widget->*step)();
      }
    }
    needs_layout_ = false;
  }
  for (Rect* child : children()) child->LayOut();
  leads_to_layout_ = false;
}

}  // namespace engine
