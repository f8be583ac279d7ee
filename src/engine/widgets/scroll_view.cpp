/*
 * Scrolls by moving the content's local position between the two ends that Travel works out. While
 * a finger drags, OnDrag sets the position and keeps a smoothed velocity; after the release,
 * LateUpdate either glides to a chosen stop or coasts with that velocity and springs back from
 * beyond an end. Scrollbars and the change event come last in LateUpdate, so they go by the
 * frame's final position.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

// Rates are per second, speeds in units a second.
constexpr float kFriction = 2;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 25;
constexpr float kRestingSpeed = 8;
// A touch that stops a list going faster than this presses nothing.
constexpr float kCatchSpeed = 120;
constexpr float kRestingDistance = 0.05f;
// The share of the finger's movement that the content follows just beyond an end.
constexpr float kStretch = 0.55f;
// A snapping view takes a release this fast for a flick, and glides to its stop at this rate.
constexpr float kFlickSpeed = 250;
constexpr float kGlideRate = 12;
constexpr float kGlideDone = 0.5f;

// The share of a value that is left after this frame. Being exponential in the time passed, it
// gives the same course at any frame rate.
float Decay(float rate) { return std::exp(-rate * Time::Delta()); }

}  // namespace

void ScrollView::OnAttached() {
  Widget::OnAttached();
  rect().clips_children = true;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollView::SetOffset(Vec2 offset) {
  content_->node().SetLocalPosition({offset, content_->node().local_position().z});
}

// Example for one axis: content 300 high with its pivot at the top, in a view from -50 to 50,
// travels from 50, where the tops meet, to 250, where the bottoms meet. Content smaller than the
// view counts as being as large, so both ends coincide and it has one resting place.
Box2 ScrollView::Travel() const {
  const Box2 view = rect().bounds();
  const Vec2 size = glm::max(content_->size(), view.size());
  const Vec2 highest = view.min + size * content_->pivot();
  return {highest - (size - view.size()), highest};
}

Vec2 ScrollView::normalized_position() const {
  const Box2 travel = Travel();
  // The position runs against the offset: the highest offset gives 0. Without travel this divides
  // by zero, and the next line replaces the result.
  const Vec2 share = (travel.max - offset()) / travel.size();
  return {travel.size().x > 0 ? share.x : 0, travel.size().y > 0 ? share.y : 1};
}

void ScrollView::SetPosition(int axis, float position) {
  if (!std::isfinite(position)) return;
  // The travel depends on the content's size, which a waiting layout may still change.
  LayOutNow();
  const Box2 travel = Travel();
  Vec2 moved = offset();
  moved[axis] = Lerp(travel.max[axis], travel.min[axis], position);
  SetOffset(moved);
  velocity_[axis] = 0;
  stop_.reset();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  if (direction == Vec2(0)) return true;
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

bool ScrollView::Catch() { return glm::length(std::exchange(velocity_, {0, 0})) > kCatchSpeed; }

void ScrollView::OnBeginDrag(const Pointer&) {
  dragging_ = true;
  drag_origin_ = offset();
  stop_.reset();
  if (snaps) drag_stop_ = NearestStop(Stops());
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (!dragging_) return;
  // Both points are measured in the view's space, not the content's, so moving the content does
  // not change the distance pulled.
  const Vec2 pulled = rect().FromScreen(pointer.position) - rect().FromScreen(pointer.start);
  const Vec2 wanted = drag_origin_ + pulled * axes();
  const Box2 travel = Travel();
  const Vec2 beyond = (wanted - glm::clamp(wanted, travel.min, travel.max)) * axes();
  const Vec2 stretch = beyond * kStretch;
  // Beyond an end the content lags more and more and never gets a whole view's length away. In a
  // view of 100, a pull 100 too far gives a stretch of 55, and 55 / (1 + 0.55) moves it about 35
  // units.
  const Vec2 moved =
      wanted - beyond + stretch / (1.0f + glm::abs(stretch) / glm::max(rect().size(), 1.0f));
  if (Time::Delta() > 0) {
    // Blends this frame's speed with the earlier ones, so a single uneven frame does not decide
    // the flick.
    velocity_ = Lerp((moved - offset()) / Time::Delta(), velocity_, Decay(kVelocityTracking));
  }
  SetOffset(moved);
}

void ScrollView::OnEndDrag(const Pointer&) {
  dragging_ = false;
  // The stop is chosen before the velocity is cleared, because the velocity tells a flick from a
  // slow release.
  if (snaps) ChooseStop();
  if (!inertia || snaps) velocity_ = {0, 0};
}

std::vector<float> ScrollView::Stops() const {
  const Box2 travel = Travel();
  std::vector<float> stops;
  std::optional<float> first;
  for (Node* child : content_->node().children()) {
    if (!child->active_self()) continue;
    const Rect& box = Rect::Of(*child);
    const float start = child->local_position().x + box.bounds().min.x;
    if (!first) first = start;
    // With starts at 0, 120 and 240 and a travel from -150 to 0, the stops are 0, -120 and -150:
    // the last child cannot reach the start without leaving a gap. Inactive children have no stop,
    // so indices count active ones only.
    stops.push_back(std::clamp(travel.max.x - (start - *first), travel.min.x, travel.max.x));
  }
  return stops;
}

int ScrollView::NearestStop(const std::vector<float>& stops) const {
  int nearest = 0;
  for (int i = 1; i < std::ssize(stops); ++i) {
    if (std::abs(stops[i] - offset().x) < std::abs(stops[nearest] - offset().x)) nearest = i;
  }
  return nearest;
}

void ScrollView::ChooseStop() {
  const std::vector<float> stops = Stops();
  if (stops.empty()) return;
  int chosen = NearestStop(stops);
  // A flick moves one child on from where the drag began, never more.
  if (std::abs(velocity_.x) > kFlickSpeed) {
    // Content that moves left brings up the next child, hence the plus for a negative velocity.
    chosen = std::clamp(drag_stop_ + (velocity_.x < 0 ? 1 : -1), 0, int(std::ssize(stops)) - 1);
  }
  stop_ = stops[chosen];
}

void ScrollView::GlideToStop() {
  const float x = offset().x;
  const float moved = Lerp(*stop_, x, Decay(kGlideRate));
  // The glide covers a share of the rest each frame and would not quite arrive, so the last half
  // unit is jumped.
  if (std::abs(*stop_ - moved) < kGlideDone) {
    SetOffset({*stop_, offset().y});
    stop_.reset();
    return;
  }
  SetOffset({moved, offset().y});
}

void ScrollView::Coast() {
  const Box2 travel = Travel();
  Vec2 moved = offset() + velocity_ * Time::Delta();
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes()[axis]) continue;
    const float end = std::clamp(moved[axis], travel.min[axis], travel.max[axis]);
    const float beyond = moved[axis] - end;
    velocity_[axis] *= Decay(beyond == 0 ? kFriction : kFrictionBeyondEnd);
    if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
    // Only the part beyond the end shrinks; within the travel it is 0 and the content moves
    // freely. The last small rest is dropped so that the content lands exactly on the end.
    moved[axis] = end + (std::abs(beyond) < kRestingDistance ? 0 : beyond * Decay(kSpringRate));
  }
  SetOffset(moved);
}

void ScrollView::PlaceScrollbar(Rect* bar, int axis) const {
  if (!bar) return;
  // A view of 100 on content of 400 shows 0.25, so at position 1 the bar spans 0.75 to 1.
  const float shown = Clamp01(rect().size()[axis] / content_->size()[axis]);
  Vec2 min = bar->anchor_min(), max = bar->anchor_max();
  min[axis] = Clamp01(normalized_position()[axis]) * (1 - shown);
  max[axis] = min[axis] + shown;
  bar->SetAnchors(min, max);
}

void ScrollView::LateUpdate() {
  if (stop_ && !dragging_) {
    GlideToStop();
  } else if (!dragging_) {
    Coast();
  }
  PlaceScrollbar(horizontal_scrollbar, 0);
  PlaceScrollbar(vertical_scrollbar, 1);
  const Vec2 position = normalized_position();
  // Nothing has been reported at first, so the first update raises the event too.
  if (std::exchange(reported_, position) != position) on_value_changed(position);
}

}  // namespace engine
