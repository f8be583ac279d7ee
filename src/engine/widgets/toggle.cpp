/*
 * Keeps a toggle, its mark and its group in step: a tap or SetOn first meets the group's rules,
 * then Switch stores, shows and announces the state.
 */
#include "engine/widgets/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
  if (on == is_on_ || (!on && group_ && !group_->allow_switch_off)) return;
  if (on && group_) {
    // Loops over a copy, since a listener called by Switch may use SetGroup and so change
    // members_.
    for (Toggle* other : std::vector(group_->members_)) {
      if (other && other->is_on_) other->Switch(false);
    }
  }
  Switch(on);
}

void Toggle::Switch(bool on) {
  is_on_ = on;
  if (mark_) mark_->SetEnabled(on);
  on_value_changed(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  const auto gone_or_this = [this](const Toggle* member) { return !member || member == this; };
  if (group_) std::erase_if(group_->members_, gone_or_this);
  group_ = group;
  if (!group) return;
  std::erase_if(group->members_, gone_or_this);
  group->members_.emplace_back(this);
}

void Toggle::SetMark(Graphic* mark) {
  mark_ = mark;
  if (mark) mark->SetEnabled(is_on_);
}

}  // namespace engine
