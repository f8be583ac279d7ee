#pragma once

#include "core/guide.h"
#include "engine/widgets/canvas.h"
#include "model/guide_records.h"

namespace guide {

class UIScreenManager;

// A screen of a panel, with its transition machine. Its object has a canvas group.
class UIScreen : public Component {
 public:
  enum class TransitionState { Closed, TransitionIn, Open, TransitionOut, InPlaceTransition };
  // Instant is a fade that callers give next to no time. A slide leaves the alpha alone.
  enum class ScreenTransitionType { Instant, Fade, Slide };
  using enum ScreenTransitionType;

  int ScreenIndex = 0;
  Handle<UIScreenManager> Manager;
  Handle<CanvasGroup> CG;
  Handle<Rect> RT;
  bool StartOpen = false;
  TransitionState CurrentTransitionState = TransitionState::Closed;
  Seconds TransitionTime = 0;
  Vec2 TransitionSourcePosition{0};
  Vec2 TransitionDestinationPosition{0};
  ScreenTransitionType CurrentTransitionType = Instant;
  Seconds TransitionDuration = 0;
  PoiPtr CurrentPOI;

  void Wake(UIScreenManager& M, int iScreen);
  bool IsOpen() const { return CurrentTransitionState == TransitionState::Open; }
  bool IsClosed() const { return CurrentTransitionState == TransitionState::Closed; }
  bool IsOpenOrOpening() const {
    return IsOpen() || CurrentTransitionState == TransitionState::TransitionIn;
  }

  // These start afresh in any state. A destination is an anchored position.
  virtual void Open(ScreenTransitionType TT, Seconds Duration);
  virtual void Open(ScreenTransitionType TT, Seconds Duration, Vec2 Destination);
  virtual void Close(ScreenTransitionType TT, Seconds Duration);
  virtual void Close(ScreenTransitionType TT, Seconds Duration, Vec2 Destination);
  void Transition(ScreenTransitionType TT, Seconds Duration);
  void Transition(ScreenTransitionType TT, Seconds Duration, Vec2 Destination);

  virtual void SetThemeColor(Color) {}
  virtual void SetMobileInterface(GuidePtr) {}
  virtual void SetCurrentPOI(PoiPtr) {}

  virtual void OnAwake() {}
  virtual void OnStart() {}
  // Every frame while the panel is shown, open or not.
  virtual void OnUpdate() {}
  virtual void OnBeginOpening() {}
  virtual void OnCompleteOpening() {}
  virtual void OnBeginInPlaceTransition(Seconds /*Duration*/) {}
  virtual void OnCompleteInPlaceTransition() {}
  virtual void OnBeginClosing() {}
  virtual void OnCompleteClosing() {}
  virtual void OnEnableEvent() {}
  virtual void OnDisableEvent() {}

  // About the panel's other screens.
  virtual void OnScreenBeganOpening(int /*iScreen*/) {}
  virtual void OnScreenCompletedOpening(int /*iScreen*/) {}
  virtual void OnScreenBeganInPlaceTransition(int /*iScreen*/, Seconds /*Duration*/) {}
  virtual void OnScreenCompletedInPlaceTransition(int /*iScreen*/) {}
  virtual void OnScreenBeganClosing(int /*iScreen*/) {}
  virtual void OnScreenCompletedClosing(int /*iScreen*/) {}

  // About the panel. RealChange is false when the tab bar only replays the hooks.
  virtual void OnManagerBeganOpening(bool /*RealChange*/) {}
  virtual void OnManagerCompletedOpening(bool /*RealChange*/) {}
  virtual void OnManagerBeganClosing(bool /*RealChange*/) {}
  virtual void OnManagerCompletedClosing(bool /*RealChange*/) {}

 protected:
  void Update() final;
  void OnEnable() final { OnEnableEvent(); }
  void OnDisable() final { OnDisableEvent(); }

 private:
  void BeginTransition(TransitionState state, ScreenTransitionType type, Seconds duration);
  void ApplyEffect(float progress);
  // Steps the transition if it is of that kind; true when that ended it.
  bool StepEnds(TransitionState state);
};

}  // namespace guide
