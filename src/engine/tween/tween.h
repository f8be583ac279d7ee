#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"

namespace engine {

enum class Ease { kLinear, kOutQuad, kInOutQuad, kInOutSine, kOutExpo };

// Maps progress 0 to 1 through the curve.
float Eased(Ease ease, float progress);

// Refers to a running tween. A tween first steps in the frame's tween phase, goes on while its
// owner is inactive and ends silently when the owner is destroyed. The ease is out-quad unless set.
class Tween {
 public:
  Tween() = default;
  // `step` receives the eased progress, at the end exactly 1.
  Tween(const Object& owner, Seconds duration, std::function<void(float)> step);

  Tween& SetEase(Ease ease);
  Tween& SetDelay(Seconds delay);
  Tween& OnUpdate(Action action);
  Tween& OnComplete(Action action);
  // Kills the owner's other tweens that were given the same channel.
  Tween& Replacing(std::string_view channel);

  bool running() const;
  // Stops it where it is; the completion does not run.
  void Kill();
  static void KillAll(const Object& owner);

 private:
  struct State;
  class Runner;
  std::weak_ptr<State> state_;
};

// Tweens between two values.
template <class T, class Set>
Tween TweenValue(const Object& owner, T from, T to, Seconds duration, Set set) {
  return Tween(owner, duration, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

// Tweens a property from the value that it has at the first step.
template <class T, class Get, class Set>
Tween TweenProperty(const Object& owner, Get get, Set set, T to, Seconds duration) {
  return Tween(owner, duration, [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = get();
    set(t == 1 ? to : Lerp(*from, to, t));
  });
}

// These work in world space, but for the scale.
Tween MoveTo(Node& node, Vec3 position, Seconds duration);
Tween MoveToHeight(Node& node, float y, Seconds duration);
// At an even pace along straight legs from where it is through the points.
Tween MoveAlong(Node& node, std::vector<Vec3> points, Seconds duration);
Tween RotateTo(Node& node, Quat rotation, Seconds duration);
Tween TurnToLookAt(Node& node, Vec3 point, Seconds duration);
Tween ScaleTo(Node& node, Vec3 local_scale, Seconds duration);

}  // namespace engine
