#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

class Widget;

// Distances from the four edges inwards.
struct Insets {
  Insets(float all = 0) : Insets(all, all) {}
  Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 total() const { return {left + right, top + bottom}; }

  float left, top, right, bottom;
};

// An object's rectangle, in canvas units with y up. The anchors span a part of the parent's
// rectangle; the size is that span plus the size delta. The object's position is the pivot, so
// moving, scaling or turning the object does the same to the rectangle, and world positions are
// screen pixels. What anchors decide holds at once; what layouts decide, from the frame's end.
class Rect final : public Component {
 public:
  // The object's rectangle, which is added if need be: 100 by 100 in the middle of its parent.
  static Rect& Of(Node& node);

  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 size_delta() const { return size_delta_; }
  // The pivot's distance from its place between the anchors.
  Vec2 anchored_position() const;
  // The lower left and upper right corners' distances from their anchors.
  Vec2 offset_min() const { return anchored_position() - size_delta_ * pivot_; }
  Vec2 offset_max() const { return offset_min() + size_delta_; }
  Vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  // In the object's own space.
  Box2 bounds() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 size_delta);
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchored_position().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchored_position().x, y}); }
  void SetOffsets(Vec2 min, Vec2 max);
  void SetOffsetMin(Vec2 min) { SetOffsets(min, offset_max()); }
  void SetOffsetMax(Vec2 max) { SetOffsets(offset_min(), max); }
  // Covers the parent but for the insets.
  void Fill(Insets insets = {});
  // Puts both anchors and the pivot at one point, (0, 0) being the lower left, and keeps the size.
  void Pin(Vec2 point, Vec2 offset = {0, 0});
  // Tweens the anchored position, taking over from an earlier slide.
  Tween SlideTo(Vec2 position, Seconds duration);

  Vec2 FromScreen(Vec2 pixel) const { return node().ToLocal({pixel, 0}); }
  Box2 ScreenBox() const;

  Rect* parent() const { return parent_; }
  const std::vector<Rect*>& children() const;
  const std::vector<Widget*>& widgets() const { return widgets_; }

  // What the widgets on the object would like; layouts and fitters go by these.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  // For widgets: what they would like, or how they arrange the children, has changed.
  void InvalidateLayout();
  // For layouts: the top left corner, measured down from the parent's, and the size.
  void Place(Vec2 top_left, Vec2 size);
  // Whether a layout on this object places the children.
  bool ArrangesChildren() const;

  // Descendants are neither drawn nor touched outside this rectangle.
  bool clips_children = false;

 protected:
  void OnAttached() override;
  void OnBuilt() override { LayOut(); }
  void OnChildrenChanged() override;
  void OnParentChanged() override;

 private:
  friend class Widget;
  friend void LayOutNow();

  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void Refresh();
  void RequestLayout();
  void LayOut();

  Vec2 anchor_min_{0.5f}, anchor_max_{0.5f}, pivot_{0.5f};
  Vec2 size_delta_{100}, size_{0};
  // The object stood at anchor_point_ + anchored_position_ until somebody else moved it.
  Vec2 anchored_position_{0}, anchor_point_{0};
  Handle<Rect> parent_;
  std::vector<Widget*> widgets_;
  mutable std::vector<Rect*> children_;
  mutable bool children_known_ = false;
  mutable std::optional<float> preferred_width_;
  // The width that was asked about, and the height for it.
  mutable std::optional<Vec2> preferred_size_;
  bool needs_layout_ = false;
  // This or a descendant needs layout.
  bool leads_to_layout_ = false;
};

// Does at once the layout that is waiting for the end of the frame.
void LayOutNow();

}  // namespace engine
