#pragma once

#include "engine/widgets/graphic.h"

namespace engine {

// Something to press. It takes touches over its whole rectangle.
class Control : public Widget {
 public:
  // What the target is tinted with.
  struct Colors {
    Color normal = kWhite;
    Color pressed = Color::Rgb(0xe6e6e6);
    Color disabled = kWhite;
  };

  // It was tapped; a toggle has switched by then.
  Event<> on_click;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, and not locked by a canvas group.
  bool IsUsable() const;

  // The graphic that shows a press. Without one, everything on the control pales instead.
  Graphic* target() const { return target_; }
  void SetTarget(Graphic* target);
  const Colors& colors() const { return colors_; }
  void SetColors(Colors colors);

  void Affect(Inherited& state) const override;
  bool TakesPresses() const override { return true; }
  void OnPointerDown(const Pointer&) override { SetPressed(IsUsable()); }
  void OnPointerUp(const Pointer&) override { SetPressed(false); }
  void OnPointerClick(const Pointer& pointer) override;

 protected:
  void OnDisable() override { SetPressed(false); }
  virtual void OnTapped(const Pointer&) {}
  virtual bool PalesWhenPressed() const { return true; }
  bool pressed() const { return pressed_; }

 private:
  void SetPressed(bool pressed);
  void TintTarget();

  Handle<Graphic> target_;
  Colors colors_;
  bool interactable_ = true;
  bool pressed_ = false;
};

// A control that only reports taps.
class Button : public Control {};

}  // namespace engine
