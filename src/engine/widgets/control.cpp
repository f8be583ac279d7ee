/*
 * Each change of state is stored and then shown by TintTarget, which works the tint out anew from
 * the flags.
 */
#include "engine/widgets/control.h"

#include "engine/widgets/pointer_router.h"

namespace engine {

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  TintTarget();
}

bool Control::IsUsable() const { return interactable_ && IsInteractable(rect()); }

void Control::SetTarget(Graphic* target) {
  target_ = target;
  TintTarget();
}

void Control::SetColors(Colors colors) {
  colors_ = colors;
  TintTarget();
}

void Control::SetPressed(bool pressed) {
  pressed_ = pressed;
  TintTarget();
}

void Control::TintTarget() {
  if (!target_) return;
  // Only the control's own flag gives the disabled colour; a lock by a canvas group does not show
  // here.
  target_->tint = !interactable_ ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal;
}

void Control::Affect(Inherited& state) const {
  constexpr float kPressedAlpha = 0.5f;
  if (pressed_ && !target_ && PalesWhenPressed()) state.alpha *= kPressedAlpha;
}

void Control::OnPointerClick(const Pointer& pointer) {
  // Asked again, since it may have been locked after the press.
  if (!IsUsable()) return;
  OnTapped(pointer);
  on_click();
}

}  // namespace engine
