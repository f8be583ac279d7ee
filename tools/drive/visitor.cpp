/*
 * Plays a person's touches and keys into the app and runs its frames meanwhile. Waits and gestures
 * last a number of fixed steps, not a stretch of real time, and all of them advance through Frame,
 * so its pacing and its stop apply to each. Touches go through Stroke, which turns points into
 * pixels as it feeds them. What fails throws, which ends the command under way.
 */
#include "drive/visitor.h"

#include <thread>

#include "engine/input/input.h"
#include "engine/net/web_request.h"

namespace drive {
namespace {

using namespace engine;

constexpr Seconds kLongestArrival = 1.5f;
constexpr float kStandingStill = 0.25f;                                 // pixels a frame
constexpr float kNarrowPinch = 30, kWidePinch = 100, kTwistReach = 70;  // points from the centre

int FramesIn(Seconds seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

std::vector<Vec2> EitherSide(Vec2 center, Vec2 arm) { return {center - arm, center + arm}; }

}  // namespace

void Visitor::Frame() {
  const auto began = std::chrono::steady_clock::now();
  session_.Step(kFrame);
  last_frame_work_ = std::chrono::steady_clock::now() - began;
  // Throwing from here unwinds whichever wait or gesture is running, so none of them has to test
  // for the stop.
  if (after_frame && !after_frame()) throw std::runtime_error("the app was closed");
  if (session_.background() || !WebRequest::AnyUnderWay()) return;
  // Counted from the frame's start, so the time spent in Step and after_frame is part of the pace,
  // not added to it.
  std::this_thread::sleep_until(began + std::chrono::duration<double>(request_pace));
}

void Visitor::Wait(Seconds seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Visitor::WaitFor(const std::function<bool()>& holds, Seconds patience) {
  // The test comes before the first frame and again after the last: a patience of 1 s allows 60
  // frames and 61 tests, and one of 0 still tests once.
  for (int left = FramesIn(patience); !holds(); --left) {
    if (left <= 0) return false;
    Frame();
  }
  return true;
}

void Visitor::Until(std::string_view text, Seconds patience) {
  std::optional<Sighting> seen;
  if (!WaitFor([&] { return (seen = FindOnScreen(text)).has_value(); }, patience)) {
    throw std::runtime_error(fmt::format("\"{}\" did not appear within {} s", text, patience));
  }
  // The text is there, but may still be moving or closed to touches. Using up all 90 frames is no
  // failure: the method then returns as usual.
  for (int left = FramesIn(kLongestArrival); left > 0; --left) {
    Frame();
    const std::optional<Sighting> before = std::exchange(seen, FindOnScreen(text));
    if (!seen ||
        (seen->interactable && glm::distance(seen->position, before->position) < kStandingStill))
      return;
  }
}

void Visitor::UntilGone(std::string_view text, Seconds patience) {
  if (WaitFor([text] { return !FindOnScreen(text); }, patience)) return;
  throw std::runtime_error(fmt::format("\"{}\" was still there after {} s", text, patience));
}

void Visitor::Tap(std::string_view text) {
  const auto seen = FindOnScreen(text);
  if (!seen) throw std::runtime_error(fmt::format("\"{}\" names nothing on screen", text));
  Tap(ToPoints(seen->position));
}

void Visitor::Tap(Vec2 point) { Drag(point, point, 0); }

void Visitor::Drag(Vec2 from, Vec2 to, Seconds duration) {
  Stroke(duration, [=](float t) { return std::vector{Lerp(from, to, t)}; });
}

void Visitor::Pinch(Vec2 center, float factor, Seconds duration) {
  // Shrinking starts wide and spreading starts narrow: a factor of 0.5 goes from 100 points to 50,
  // one of 2 from 30 to 60. The power makes each frame scale by the same ratio.
  const float reach = factor < 1 ? kWidePinch : kNarrowPinch;
  Stroke(duration, [=](float t) { return EitherSide(center, {reach * std::pow(factor, t), 0}); });
}

void Visitor::Twist(Vec2 center, float degrees, Seconds duration) {
  Stroke(duration, [=](float t) {
    const float radians = glm::radians(degrees * t);
    return EitherSide(center, Vec2(std::cos(radians), std::sin(radians)) * kTwistReach);
  });
}

void Visitor::Stroke(Seconds duration, const std::function<std::vector<Vec2>(float)>& fingers) {
  const auto report = [&](Touch::Phase phase, float progress) {
    int id = 0;
    for (const Vec2 point : fingers(progress)) {
      if (!session_.background()) Input::Get().Feed(id++, phase, ToPixels(point));
    }
    Frame();
  };
  report(Touch::Phase::kBegan, 0);
  // At least one held step, so a tap, whose duration is 0, takes three frames. Progress reaches 1
  // while still held, so the fingers lift where they last were.
  const int steps = std::max(FramesIn(duration), 1);
  for (int step = 1; step <= steps; ++step)
    report(Touch::Phase::kHeld, static_cast<float>(step) / steps);
  report(Touch::Phase::kEnded, 1);
}

void Visitor::Type(std::string text) {
  if (!Input::Get().editing_text) throw std::runtime_error("no field has the keyboard");
  Input::Get().Feed({KeyEvent::Kind::kText, std::move(text)});
  Frame();
}

void Visitor::Key(const std::string& name) {
  for (const auto kind : {KeyEvent::Kind::kDown, KeyEvent::Kind::kUp}) {
    Input::Get().Feed({kind, name});
    Frame();
  }
}

}  // namespace drive
