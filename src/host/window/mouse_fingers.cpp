#include "host/window/mouse_fingers.h"

namespace host {
namespace {

using namespace engine;

constexpr int kMouseFinger = 0, kFirstOfPair = 1, kSecondOfPair = 2;
// The two come down close together, so both land on whatever the pointer is over.
constexpr float kLandingReach = 60;
constexpr float kShortestReach = 4;
constexpr float kScalePerNotch = 1.18f;
constexpr float kDegreesPerPixel = 0.25f;
constexpr float kGlideRate = 18;
constexpr Seconds kLiftAfter = 0.3f;

}  // namespace

void MouseFingers::Move(Vec2 position) {
  const Vec2 previous = std::exchange(pointer_, position);
  if (mode_ == Mode::kTouching) Input::Get().Feed(kMouseFinger, Touch::Phase::kHeld, pointer_);
  if (mode_ != Mode::kTwisting) return;
  degrees_ += (pointer_.x - previous.x) * kDegreesPerPixel;
  FeedPair(Touch::Phase::kHeld);
}

void MouseFingers::LeftButton(bool down) {
  if (mode_ == Mode::kPinching) EndPair();
  if (mode_ != (down ? Mode::kIdle : Mode::kTouching)) return;
  mode_ = down ? Mode::kTouching : Mode::kIdle;
  Input::Get().Feed(kMouseFinger, down ? Touch::Phase::kBegan : Touch::Phase::kEnded, pointer_);
}

void MouseFingers::RightButton(bool down) {
  if (mode_ == (down ? Mode::kPinching : Mode::kTwisting)) EndPair();
  if (down && mode_ == Mode::kIdle) BeginPair(Mode::kTwisting);
}

void MouseFingers::Wheel(float notches) {
  if (mode_ == Mode::kIdle) BeginPair(Mode::kPinching);
  if (mode_ != Mode::kPinching) return;
  wanted_reach_ = std::max(wanted_reach_ * std::pow(kScalePerNotch, notches), kShortestReach);
  quiet_ = 0;
}

void MouseFingers::Advance(Seconds elapsed) {
  if (mode_ != Mode::kPinching) return;
  reach_ = Lerp(reach_, wanted_reach_, Clamp01(elapsed * kGlideRate));
  FeedPair(Touch::Phase::kHeld);
  quiet_ += elapsed;
  // Fingers that have nearly met lift, so that a wheel that goes on turning starts a new pinch.
  if (quiet_ > kLiftAfter || reach_ < 2 * kShortestReach) EndPair();
}

void MouseFingers::BeginPair(Mode mode) {
  mode_ = mode;
  center_ = pointer_;
  reach_ = wanted_reach_ = kLandingReach;
  degrees_ = 0;
  FeedPair(Touch::Phase::kBegan);
}

void MouseFingers::FeedPair(Touch::Phase phase) {
  const float radians = glm::radians(degrees_);
  const Vec2 arm = Vec2(std::cos(radians), std::sin(radians)) * reach_;
  Input::Get().Feed(kFirstOfPair, phase, center_ - arm);
  Input::Get().Feed(kSecondOfPair, phase, center_ + arm);
}

// Cancelled rather than lifted, so that the pair never counts as a tap on a button beneath it.
void MouseFingers::EndPair() {
  FeedPair(Touch::Phase::kCancelled);
  mode_ = Mode::kIdle;
}

}  // namespace host
