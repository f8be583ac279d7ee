#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {

class Component;
class RoutineRun;

// Work spread over frames. It does nothing until a component starts it or a routine awaits it.
// Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept {
        const std::coroutine_handle<> caller = frame.promise().caller;
        return caller ? caller : std::noop_coroutine();
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() { Release(); }

  // Awaiting a routine runs it to its end as part of the caller.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}
  void Release() {
    if (frame_) std::exchange(frame_, {}).destroy();
  }

  Frame frame_;
};

// Awaits game time; always at least until the next frame.
struct Wait {
  explicit Wait(Seconds seconds) : duration(seconds) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  Seconds duration;
};

inline Wait NextFrame() { return Wait(0); }

// Waits `time`, then runs the action once.
Routine ExecuteAfterTime(Seconds time, std::function<void()> action);

// A routine that has been started.
class RoutineRun {
 public:
  RoutineRun(Routine routine, std::string name);

  const std::string& name() const { return name_; }
  bool running() const { return !ended_; }
  // Its locals are destroyed at once; if it is stopping itself, at its next wait.
  void Stop();
  void ResumeIfDue();

 private:
  friend struct Wait;

  Routine routine_;
  std::string name_;
  std::coroutine_handle<> next_;
  double due_time_ = 0;
  int64_t due_frame_ = 0;
  bool executing_ = false;
  bool ended_ = false;
};

// Refers to a started routine without keeping it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : run_(run) {}

  bool running() const;
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
