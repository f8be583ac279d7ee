/*
 * Drives one screen through opening, closing and in-place transitions. Open, Close and Transition
 * set the destination and input flags, start the effect through BeginTransition, then tell the
 * screen's own hooks and the manager. Update advances the time, and StepEnds settles the state
 * before the completion hooks run. Wake must come first, as it sets the manager, canvas group and
 * rect that the rest use.
 */
#include "ui/ui_screen.h"

#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

constexpr Vec2 kHome{0, 0};
constexpr Vec2 kBelowView{0, -375};

}  // namespace

void UIScreen::Wake(UIScreenManager& M, int iScreen) {
  Manager = M;
  ScreenIndex = iScreen;
  CG = node().Require<CanvasGroup>();
  RT = CG->rect();
  // A screen that starts open gets this state directly, without the opening hooks or the manager's
  // notices.
  CurrentTransitionState = StartOpen ? TransitionState::Open : TransitionState::Closed;
  if (!StartOpen) CG->interactable = CG->blocks_raycasts = false;
  OnAwake();
}

void UIScreen::Open(ScreenTransitionType TT, Seconds Duration) { Open(TT, Duration, kHome); }

void UIScreen::Open(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) {
  TransitionDestinationPosition = Destination;
  // Touches are caught from the start of opening, but controls respond only once it has ended;
  // closing likewise keeps catching touches until the end.
  CG->blocks_raycasts = true;
  BeginTransition(TransitionState::TransitionIn, TT, Duration);
  OnBeginOpening();
  Manager->OnOpenBegins(ScreenIndex);
}

void UIScreen::Close(ScreenTransitionType TT, Seconds Duration) { Close(TT, Duration, kBelowView); }

void UIScreen::Close(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) {
  TransitionDestinationPosition = Destination;
  CG->interactable = false;
  BeginTransition(TransitionState::TransitionOut, TT, Duration);
  OnBeginClosing();
  Manager->OnCloseBegins(ScreenIndex);
}

void UIScreen::Transition(ScreenTransitionType TT, Seconds Duration, Vec2 Destination) {
  TransitionDestinationPosition = Destination;
  Transition(TT, Duration);
}

void UIScreen::Transition(ScreenTransitionType TT, Seconds Duration) {
  CG->interactable = false;
  BeginTransition(TransitionState::InPlaceTransition, TT, Duration);
  OnBeginInPlaceTransition(Duration);
  Manager->OnTransitionBegins(ScreenIndex, Duration);
}

void UIScreen::BeginTransition(TransitionState state, ScreenTransitionType type, Seconds duration) {
  CurrentTransitionState = state;
  CurrentTransitionType = type;
  TransitionDuration = duration;
  TransitionTime = 0;
  // Applies the starting alpha at once, 0 or, for closing, 1, without waiting for the next Update.
  ApplyEffect(0);
  if (type != Slide) return;
  // Closing leaves the source as it was, at the position where the last other slide began.
  if (state != TransitionState::TransitionOut) TransitionSourcePosition = RT->anchored_position();
  RT->SlideTo(TransitionDestinationPosition, duration).SetEase(Ease::kOutExpo);
}

void UIScreen::ApplyEffect(float progress) {
  // A slide moves the rect and leaves alpha alone.
  if (CurrentTransitionType == Slide) return;
  CG->alpha = CurrentTransitionState == TransitionState::TransitionOut ? 1 - progress : progress;
}

bool UIScreen::StepEnds(TransitionState state) {
  if (CurrentTransitionState != state) return false;
  const float progress = TransitionTime / TransitionDuration;
  ApplyEffect(Clamp01(progress));
  // Time must exceed the duration. With 0.5 seconds, 0.25 gives progress 0.5, and 0.6 gives 1.2,
  // shown as 1 and ended. A zero duration ends on the first frame in which time has passed, as the
  // quotient is infinite.
  if (!(progress > 1)) return false;
  if (state == TransitionState::TransitionOut) {
    CurrentTransitionState = TransitionState::Closed;
    CG->blocks_raycasts = false;
  } else {
    CurrentTransitionState = TransitionState::Open;
    CG->interactable = true;
  }
  return true;
}

void UIScreen::Update() {
  TransitionTime += Time::Delta();
  if (StepEnds(TransitionState::InPlaceTransition)) {
    OnCompleteInPlaceTransition();
    Manager->OnTransitionEnds(ScreenIndex);
  }
  // An earlier hook may have started a new transition; its time is then 0, so with a positive
  // duration it cannot end in this same frame.
  if (StepEnds(TransitionState::TransitionIn)) {
    OnCompleteOpening();
    Manager->OnOpenEnds(ScreenIndex);
  }
  if (StepEnds(TransitionState::TransitionOut)) {
    OnCompleteClosing();
    Manager->OnCloseEnds(ScreenIndex);
  }
  OnUpdate();
}

}  // namespace guide
