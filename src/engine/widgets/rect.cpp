/*
 * Keeps a node's position and size in line with its anchors in the parent rectangle. Setters store
 * anchors, pivot or size and call Refresh, which recomputes this object and passes a change of
 * size down to the children. The node's local position may also be moved directly, so the anchored
 * offset is worked out from it when the two disagree.
 */
#include "engine/widgets/rect.h"

#include "engine/widgets/widget.h"

namespace engine {

Rect& Rect::Of(Node& node) {
  Rect* rect = node.Get<Rect>();
  return rect ? *rect : node.Add<Rect>();
}

void Rect::OnAttached() {
  OnParentChanged();
  if (parent_) parent_->OnChildrenChanged();
  for (Rect* child : children()) child->OnParentChanged();
}

void Rect::OnParentChanged() {
  parent_ = node().parent() ? node().parent()->Get<Rect>() : nullptr;
  // If the node was moved from outside, its offset is measured from the new parent's anchor point,
  // and Refresh leaves it where it is. Otherwise the stored offset is kept and the node moves.
  if (Vec2(node().local_position()) != anchor_point_ + anchored_position_) {
    anchor_point_ = AnchorPoint();
  }
  Refresh();
  leads_to_layout_ = false;
  RequestLayout();
}

void Rect::OnChildrenChanged() {
  children_known_ = false;
  if (ArrangesChildren()) InvalidateLayout();
}

const std::vector<Rect*>& Rect::children() const {
  if (std::exchange(children_known_, true)) return children_;
  children_.clear();
  for (int i = 0; i < node().child_count(); ++i) {
    if (Rect* child = node().child(i).Get<Rect>()) children_.push_back(child);
  }
  return children_;
}

Vec2 Rect::AnchorSpan() const {
  // Anchors at 0.25 and 0.75 in a parent 400 wide span 200; size_delta_ is added to that.
  return parent_ ? parent_->size_ * (anchor_max_ - anchor_min_) : Vec2(0);
}

Vec2 Rect::AnchorPoint() const {
  if (!parent_) return {0, 0};
  return parent_->bounds().min + parent_->size_ * glm::mix(anchor_min_, anchor_max_, pivot_);
}

Vec2 Rect::anchored_position() const {
  const Vec2 position = node().local_position();
  // Returning the stored value avoids the rounding error of subtracting, which would otherwise
  // build up over repeated refreshes.
  if (position == anchor_point_ + anchored_position_) return anchored_position_;
  return position - anchor_point_;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  anchored_position_ = position;
  anchor_point_ = AnchorPoint();
  node().SetLocalPosition({anchor_point_ + position, node().local_position().z});
}

void Rect::Refresh() {
  SetAnchoredPosition(anchored_position());
  const Vec2 size = AnchorSpan() + size_delta_;
  // An unchanged size ends the descent, so a mere move costs the children nothing.
  if (std::exchange(size_, size) == size) return;
  RequestLayout();
  for (Rect* child : children()) child->Refresh();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
  Refresh();
}

void Rect::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) == pivot) return;
  Refresh();
  // A new pivot shifts the bounds that children are anchored to, even when the size stays the same
  // and Refresh stops early.
  for (Rect* child : children()) child->Refresh();
}

void Rect::SetSizeDelta(Vec2 size_delta) {
  size_delta_ = size_delta;
  Refresh();
}

void Rect::SetOffsets(Vec2 min, Vec2 max) {
  SetAnchoredPosition(min + (max - min) * pivot_);
  SetSizeDelta(max - min);
}

void Rect::Fill(Insets insets) {
  anchor_min_ = {0, 0};
  anchor_max_ = {1, 1};
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void Rect::Pin(Vec2 point, Vec2 offset) {
  anchor_min_ = anchor_max_ = point;
  // With both anchors on one point the span is 0, so the delta must carry the whole current size.
  size_delta_ = size_;
  SetPivot(point);
  SetAnchoredPosition(offset);
}

void Rect::Place(Vec2 top_left, Vec2 size) {
  anchor_min_ = anchor_max_ = {0, 1};
  // Layouts measure down from the top, nodes upwards: a corner of (10, 20) with size (100, 50) and
  // a centred pivot gives (60, -45).
  SetAnchoredPosition({top_left.x + size.x * pivot_.x, -top_left.y - size.y * (1 - pivot_.y)});
  SetSizeDelta(size);
}

Tween Rect::SlideTo(Vec2 position, Seconds duration) {
  return TweenValue(*this, anchored_position(), position, duration,
                    [this](Vec2 now) { SetAnchoredPosition(now); })
      .Replacing("slide");
}

Box2 Rect::ScreenBox() const { return Placement::Of(node().world_matrix()).Around(bounds()); }

}  // namespace engine
