#pragma once

#include "engine/widgets/widget.h"

namespace engine {

// Lets a finger move its content, a child, and clips it. It coasts after a flick and springs back
// from beyond the ends. A drag across its axis goes to an enclosing scroll view.
class ScrollView : public Widget {
 public:
  explicit ScrollView(Rect& content) : content_(content) {}

  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Comes to rest with a child of the content at its start, as the first one rests: the nearest,
  // or after a flick the next one in the flick's direction. Horizontal only.
  bool snaps = false;
  // Optional: a bar at the edge whose anchors follow the part that is in view.
  Handle<Rect> horizontal_scrollbar, vertical_scrollbar;
  // It gets the normalised position, in the frame in which that changed.
  Event<Vec2> on_value_changed;

  Rect& content() const { return *content_; }
  // (0, 0) shows the content's lower left and (1, 1) its upper right; content that fits is at (0,
  // 1).
  Vec2 normalized_position() const;
  // These lay out first and stop the coasting. Not-a-number leaves the content where it is.
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

  bool TakesDrag(Vec2 direction) const override;
  bool Catch() override;
  void OnBeginDrag(const Pointer&) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override;

 protected:
  void OnAttached() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Vec2 axes() const { return {horizontal, vertical}; }
  Vec2 offset() const { return content_->node().local_position(); }
  void SetOffset(Vec2 offset);
  // The local positions of the content between which it leaves no gap.
  Box2 Travel() const;
  void SetPosition(int axis, float position);
  void Coast();
  // Where the content rests with each of its children at the start.
  std::vector<float> Stops() const;
  int NearestStop(const std::vector<float>& stops) const;
  void ChooseStop();
  void GlideToStop();
  void PlaceScrollbar(Rect* bar, int axis) const;

  Handle<Rect> content_;
  bool dragging_ = false;
  Vec2 drag_origin_{0};
  // Units a second.
  Vec2 velocity_{0};
  std::optional<Vec2> reported_;
  int drag_stop_ = 0;
  std::optional<float> stop_;
};

}  // namespace engine
