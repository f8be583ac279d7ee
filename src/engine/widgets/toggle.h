#pragma once

#include "engine/widgets/control.h"

namespace engine {

class Toggle;

// Lets at most one of its toggles be on.
class ToggleGroup : public Component {
 public:
  // Whether the one that is on may be turned off.
  bool allow_switch_off = false;

 private:
  friend class Toggle;
  std::vector<Handle<Toggle>> members_;
};

// A control that each tap turns on or off.
class Toggle : public Control {
 public:
  Event<bool> on_value_changed;

  bool is_on() const { return is_on_; }
  // Raises on_value_changed if it changes, after that of the group's toggle that it turns off.
  void SetOn(bool on);
  void SetGroup(ToggleGroup* group);
  // The graphic that is enabled while the toggle is on.
  Handle<Graphic> mark() const { return mark_; }
  void SetMark(Graphic* mark);

 protected:
  void OnTapped(const Pointer&) override { SetOn(!is_on_); }

 private:
  void Switch(bool on);

  Handle<ToggleGroup> group_;
  Handle<Graphic> mark_;
  bool is_on_ = false;
};

}  // namespace engine
