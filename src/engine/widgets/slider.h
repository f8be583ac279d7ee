#pragma once

#include "engine/widgets/control.h"

namespace engine {

// Picks a value along a horizontal track.
class Slider : public Control {
 public:
  // The fill and the handle are children of the track; their horizontal anchors follow the value.
  Slider(Rect& track, Rect& fill, Rect& handle) : track_(track), fill_(fill), handle_(handle) {}

  Event<float> on_value_changed;
  // The finger came down, and it left; a tap gives both.
  Event<> on_begin_drag, on_end_drag;

  float value() const { return value_; }
  // Limited to the range, which is 0 to 1 at first.
  void SetValue(float value);
  void SetRange(float min, float max);

  bool TakesDrag(Vec2) const override { return true; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { OnDisable(); }

 protected:
  void OnAttached() override;
  void OnDisable() override;
  bool PalesWhenPressed() const override { return false; }

 private:
  Handle<Rect> track_, fill_, handle_;
  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
