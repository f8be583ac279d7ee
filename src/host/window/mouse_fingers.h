#pragma once

#include "engine/input/input.h"

namespace host {

// Turns the mouse into fingers: the left button is one, and the wheel and the right button work two
// on either side of the pointer. Positions are in the device's pixels.
class MouseFingers {
 public:
  void Move(engine::Vec2 position);
  void LeftButton(bool down);
  void RightButton(bool down);
  // Positive spreads the fingers.
  void Wheel(float notches);
  void Advance(engine::Seconds elapsed);

 private:
  enum class Mode { kIdle, kTouching, kPinching, kTwisting };

  void BeginPair(Mode mode);
  void FeedPair(engine::Touch::Phase phase);
  void EndPair();

  Mode mode_ = Mode::kIdle;
  engine::Vec2 pointer_{0}, center_{0};
  float reach_ = 0, wanted_reach_ = 0;
  float degrees_ = 0;
  engine::Seconds quiet_ = 0;
};

}  // namespace host
