/*
 * Follows one finger from touch to lift and tells the widgets under it about presses, drags and
 * clicks. Begin picks the pressed object, Follow notices when the finger strays, and BeginDrag may
 * then hand the touch to another object. While finger_ is set, other touches are passed over. The
 * objects are kept in handles, which are tested before use because a hook may destroy them.
 */
#include "engine/widgets/pointer_router.h"

namespace engine {
namespace {

// How far a finger may wander before it drags, as a share of the screen's width.
constexpr float kDragThreshold = 0.02f;

// The first object from `rect` upwards with an active widget that `wants`.
template <class Wants>
Rect* FirstUpwards(Rect* rect, Wants wants) {
  for (; rect; rect = rect->parent()) {
    for (Widget* widget : rect->widgets()) {
      if (widget->active() && wants(*widget)) return rect;
    }
  }
  return nullptr;
}

void Tell(Handle<Rect> rect, void (Widget::*hook)(const Pointer&), const Pointer& pointer) {
  // The handle and the widget count are read again on each turn, since a hook may remove widgets
  // or the object itself.
  for (size_t i = 0; rect && i < rect->widgets().size(); ++i) {
    Widget* widget = rect->widgets()[i];
    if (widget->active()) Guard([&] { (widget->*hook)(pointer); });
  }
}

}  // namespace

Rect* PressTarget(Rect* hit) {
  return FirstUpwards(hit, [](const Widget& widget) { return widget.TakesPresses(); });
}

bool IsInteractable(const Rect& rect) {
  Inherited state;
  for (const Rect* above = &rect; above; above = above->parent()) {
    for (const Widget* widget : above->widgets()) {
      if (widget->enabled()) widget->Affect(state);
    }
  }
  return state.interactable;
}

void PointerRouter::Step(Phase phase) {
  if (phase != Phase::kGestures) return;
  for (const Touch& touch : Input::Get().touches()) {
    if (finger_ == touch.id) {
      Follow(touch);
    } else if (!finger_ && touch.phase == Touch::Phase::kBegan && touch.widget) {
      Begin(touch);
    }
  }
}

void PointerRouter::Begin(const Touch& touch) {
  finger_ = touch.id;
  hit_ = touch.widget->Get<Rect>();
  dragged_ = nullptr;
  strayed_ = false;
  // A widget that catches the touch, as opposed to being pressed, leaves no pressed object, so no
  // click follows. A drag can still begin, because hit_ is kept.
  const bool caught = FirstUpwards(hit_, [](Widget& widget) { return widget.Catch(); });
  pressed_ = caught ? nullptr : PressTarget(hit_);
  Tell(pressed_, &Widget::OnPointerDown, {touch.position, touch.start});
}

void PointerRouter::Follow(const Touch& touch) {
  const Pointer pointer{touch.position, touch.start};
  // On a screen 1000 pixels wide, the finger strays beyond 20 pixels. This happens once per touch;
  // coming back does not undo it.
  if (!strayed_ && glm::distance(touch.position, touch.start) > kDragThreshold * Screen().width) {
    strayed_ = true;
    BeginDrag(pointer);
  }
  Tell(dragged_, &Widget::OnDrag, pointer);
  if (!touch.lifted()) return;
  finger_.reset();
  Tell(dragged_, &Widget::OnEndDrag, pointer);
  Tell(pressed_, &Widget::OnPointerUp, pointer);
  if (!pressed_ || dragged_ || touch.phase == Touch::Phase::kCancelled) return;
  // A finger that strayed without finding anything to drag still clicks if it lifts inside the
  // pressed object.
  if (!strayed_ || pressed_->bounds().Contains(pressed_->FromScreen(touch.position))) {
    Tell(pressed_, &Widget::OnPointerClick, pointer);
  }
}

void PointerRouter::BeginDrag(const Pointer& pointer) {
  // The finger's real direction is offered to all objects upwards first; only if none takes it is
  // a zero direction tried.
  for (const Vec2 direction : {pointer.position - pointer.start, Vec2(0)}) {
    dragged_ =
        FirstUpwards(hit_, [=](const Widget& widget) { return widget.TakesDrag(direction); });
    if (dragged_) break;
  }
  if (!dragged_) return;
  if (pressed_.get() != dragged_.get()) {
    // The pressed object is released before the drag begins, and clearing it prevents a second
    // release or a click on lifting. If it is dragged itself, it stays pressed until the lift.
    Tell(std::exchange(pressed_, nullptr), &Widget::OnPointerUp, pointer);
  }
  Tell(dragged_, &Widget::OnBeginDrag, pointer);
}

}  // namespace engine
