/*
 * Fits the root of a widget tree to the screen, and lets groups add their fading and locks to the
 * inherited state.
 */
#include "engine/widgets/canvas.h"

#include "engine/widgets/stage.h"

namespace engine {

void Canvas::OnAttached() {
  Widget::OnAttached();
  SetPixelsPerUnit(1);
  Stage::Get().Add(*this);
}

void Canvas::SetPixelsPerUnit(float scale) {
  node().SetLocalScale(Vec3(scale));
  rect().SetAnchoredPosition(Screen().size() / 2.0f);
  // Scale and size cancel out, so it still covers the screen: 1080 pixels at scale 3 make 360
  // units.
  rect().SetSize(Screen().size() / scale);
}

void CanvasScaler::OnEnable() {
  node().Require<Canvas>().SetPixelsPerUnit(Screen().width / width_);
}

void CanvasGroup::SetShown(bool shown) {
  alpha = shown ? 1 : 0;
  interactable = blocks_raycasts = shown;
}

Tween CanvasGroup::FadeTo(float target, Seconds duration) {
  return TweenValue(*this, alpha, target, duration, [this](float now) { alpha = now; })
      .Replacing("fade");
}

void CanvasGroup::Affect(Inherited& state) const {
  state.alpha *= Clamp01(alpha);
  // Flags can only be cleared here, so a group cannot undo a lock that the state already holds.
  state.interactable &= interactable;
  state.touchable &= blocks_raycasts;
}

}  // namespace engine
