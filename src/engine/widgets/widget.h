#pragma once

#include "engine/widgets/placement.h"
#include "engine/widgets/rect.h"

namespace engine {

// What an object takes over from those above it.
struct Inherited {
  Placement placement;
  Box2 clip;
  float alpha = 1;
  bool interactable = true;
  bool touchable = true;
};

// The finger that works the widgets, in screen pixels.
struct Pointer {
  Vec2 position{0};
  Vec2 start{0};
};

// A component that lives on a rectangle and may take part in layout, drawing and touches.
// Only enabled widgets are asked.
class Widget : public Component {
 public:
  Rect& rect() const { return *rect_; }

  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }
  // The last word on the preferred length along an axis, 0 being x.
  virtual float Overrule(int /*axis*/, float length) const { return length; }
  virtual bool IsLayout() const { return false; }
  // Layout runs from the top down: an object sizes itself, then arranges its children.
  virtual void FitSelf() {}
  virtual void Arrange() {}

  // Changes what this object and its descendants inherit.
  virtual void Affect(Inherited&) const {}

  // Whether a touch at a point of the rectangle stops here. It then goes up through the parents
  // to the first object that takes presses, and to the first that takes its drag.
  virtual bool StopsTouch(Vec2 /*local*/) const { return TakesPresses() || TakesDrag({0, 0}); }
  virtual bool TakesPresses() const { return false; }
  // A direction of zero asks for any drag that nobody wanted.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  // A finger came down on or inside the object. True keeps it from pressing anything.
  virtual bool Catch() { return false; }
  // These go to every widget on the object that took the press or the drag.
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  virtual void OnPointerClick(const Pointer&) {}
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}

 protected:
  // Overrides must call this first.
  void OnAttached() override {
    rect_ = &Rect::Of(node());
    rect_->widgets_.push_back(this);
    rect_->InvalidateLayout();
  }

 private:
  Rect* rect_ = nullptr;
};

// A widget whose wishes stop counting when it is switched off.
class SizedWidget : public Widget {
 protected:
  void OnEnable() override { NoteSwitch(); }
  void OnDisable() override { NoteSwitch(); }

 private:
  void NoteSwitch() {
    if (std::exchange(counted_, enabled()) != enabled()) rect().InvalidateLayout();
  }

  bool counted_ = true;
};

}  // namespace engine
