#pragma once

#include "engine/widgets/widget.h"

namespace engine {

// The root of a tree of widgets; it covers the screen. While it is disabled nothing under it is
// drawn or touched, but its objects live on.
class Canvas : public Widget {
 public:
  // Higher ones are drawn later; among equals, the newer.
  explicit Canvas(int sort_order = 0) : sort_order_(sort_order) {}

  int sort_order() const { return sort_order_; }
  void SetPixelsPerUnit(float scale);

 protected:
  void OnAttached() override;

 private:
  int sort_order_;
};

// Makes the canvas on its object a fixed number of units wide. Switched off, it leaves it so.
class CanvasScaler : public Component {
 public:
  explicit CanvasScaler(float width) : width_(width) {}

 protected:
  void OnAttached() override { OnEnable(); }
  void OnEnable() override;

 private:
  float width_;
};

// Fades, locks or lets touches through an object with everything under it. A wholly transparent
// group takes no touches either.
class CanvasGroup : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;

  // Sets all three.
  void SetShown(bool shown);
  // Takes over from an earlier fade.
  Tween FadeTo(float target, Seconds duration);

  void Affect(Inherited& state) const override;
};

}  // namespace engine
