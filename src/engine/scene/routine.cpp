/*
 * Runs coroutines in slices of game time. A Wait records in the RoutineRun which frame to resume
 * and when; ResumeIfDue continues it once both the time and the frame number are reached.
 */
#include "engine/scene/routine.h"

#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Wait::await_suspend(Routine::Frame frame) const {
  // Sixty frames of 1/60 s must count as a second, whichever way the sum was rounded.
  constexpr double kSlack = 1e-5;
  RoutineRun& run = *frame.promise().run;
  // This may be a nested routine's frame, so the innermost one resumes and returns to its caller
  // when done.
  run.next_ = frame;
  run.due_time_ = Time::Now() + duration - kSlack;
  run.due_frame_ = Time::Frame() + 1;
}

Routine ExecuteAfterTime(Seconds time, std::function<void()> action) {
  co_await Wait(time);
  if (action) action();
}

RoutineRun::RoutineRun(Routine routine, std::string name)
    : routine_(std::move(routine)), name_(std::move(name)), next_(routine_.frame_) {
  routine_.frame_.promise().run = this;
}

void RoutineRun::Stop() {
  ended_ = true;
  // A frame cannot be destroyed while it executes; ResumeIfDue releases it after it suspends.
  if (!executing_) routine_.Release();
}

void RoutineRun::ResumeIfDue() {
  if (ended_ || executing_ || Time::Frame() < due_frame_ || Time::Now() < due_time_) return;
  executing_ = true;
  next_.resume();
  executing_ = false;
  if (routine_.frame_.done()) {
    // Rethrows what the routine left behind, so that Guard reports it.
    Guard([this] { routine_.await_resume(); });
    ended_ = true;
  }
  if (ended_) routine_.Release();
}

bool RoutineHandle::running() const {
  const auto run = run_.lock();
  return run && run->running();
}

void RoutineHandle::Stop() {
  if (const auto run = run_.lock()) run->Stop();
}

}  // namespace engine
