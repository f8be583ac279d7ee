/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle, with
 * touches, range changes and direct calls all passing through SetValue, which raises the event
 * only on a change.
 */
#include "engine/widgets/slider.h"

namespace engine {

void Slider::OnAttached() {
  Control::OnAttached();
  SetValue(value_);
}

void Slider::SetValue(float value) {
  // Not-a-number fails the comparison and becomes the minimum.
  value = value > min_ ? std::min(value, max_) : min_;
  const float share = Clamp01((value - min_) / (max_ - min_));
  fill_->SetAnchors({0, fill_->anchor_min().y}, {share, fill_->anchor_max().y});
  handle_->SetAnchors({share, handle_->anchor_min().y}, {share, handle_->anchor_max().y});
  if (std::exchange(value_, value) != value) on_value_changed(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  if (pressed()) on_begin_drag();
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!pressed()) return;
  const float along = track_->FromScreen(pointer.position).x - track_->bounds().min.x;
  SetValue(Lerp(min_, max_, along / track_->width()));
}

void Slider::OnDisable() {
  // Read before the base class is told, which may end the press.
  const bool was_held = pressed();
  Control::OnDisable();
  if (was_held) on_end_drag();
}

}  // namespace engine
