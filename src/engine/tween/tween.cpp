/*
 * Runs timed changes of an object's properties. Making a Tween adds a State to the scene's Runner,
 * which owns it, and leaves the Tween a weak reference, so setters do nothing once the state is
 * gone. In the tween phase the Runner advances the running states, which ease their progress and
 * pass it to the step, and then drops the ended ones. Killing only sets a flag, so a step may do
 * it while the Runner is in its loop.
 */
#include "engine/tween/tween.h"

#include <numbers>

#include "engine/scene/scene.h"

namespace engine {

float Eased(Ease ease, float t) {
  // Out-expo would otherwise stop at 1 - 2^-10, about 0.999, short of the target.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::kInOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::kOutExpo:
      return 1 - std::exp2(-10 * t);
  }
  return t;
}

struct Tween::State {
  Handle<const Object> owner;
  Seconds duration = 0;
  std::function<void(float)> step;
  Ease ease = Ease::kOutQuad;
  double elapsed = 0;
  Action on_update, on_complete;
  std::string channel;
  bool ended = false;

  bool running() const { return !ended && owner; }

  void Advance(Seconds delta) {
    constexpr double kSlack = 1e-5;
    elapsed += delta;
    if (elapsed < 0) return;
    // The slack saves another frame when rounding leaves the summed frame times just short of the
    // duration. A duration of 0 is last at once, so it is never divided by.
    const bool last = elapsed + kSlack >= duration;
    ended = last;
    Guard([&] {
      step(last ? 1 : Eased(ease, static_cast<float>(elapsed / duration)));
      // The step may have destroyed the owner, so it is asked for again before each callback.
      if (on_update && owner) on_update();
    });
    if (last && on_complete && owner) Guard(on_complete);
  }
};

// Steps the tweens in the order they were made, so of two on one property the newer wins.
class Tween::Runner : public SceneSystem {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::kTweens) return;
    // The count is taken first, so tweens made by a callback wait for the next pass; an index
    // stays good when their arrival reallocates the vector.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (tweens[i]->running()) tweens[i]->Advance(Time::Delta());
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->running(); });
  }

  std::vector<std::shared_ptr<State>> tweens;
};

Tween::Tween(const Object& owner, Seconds duration, std::function<void(float)> step)
    : state_(Scene::System<Runner>().tweens.emplace_back(std::make_shared<State>(
          State{.owner = &owner, .duration = duration, .step = std::move(step)}))) {}

Tween& Tween::SetEase(Ease ease) {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(Seconds delay) {
  if (const auto state = state_.lock()) state->elapsed = -delay;
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  if (const auto state = state_.lock()) state->on_update = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (const auto state = state_.lock()) state->on_complete = std::move(action);
  return *this;
}

Tween& Tween::Replacing(std::string_view channel) {
  const auto state = state_.lock();
  if (!state) return *this;
  for (const auto& other : Scene::System<Runner>().tweens) {
    // The new channel is set only after this loop, so that the tween does not find itself by it.
    if (other->owner.get() == state->owner.get() && other->channel == channel) other->ended = true;
  }
  state->channel = channel;
  return *this;
}

bool Tween::running() const {
  const auto state = state_.lock();
  return state && state->running();
}

void Tween::Kill() {
  if (const auto state = state_.lock()) state->ended = true;
}

void Tween::KillAll(const Object& owner) {
  for (const auto& tween : Scene::System<Runner>().tweens) {
    if (tween->owner.get() == &owner) tween->ended = true;
  }
}

Tween MoveTo(Node& node, Vec3 position, Seconds duration) {
  return TweenProperty(
      node, [&node] { return node.position(); }, [&node](Vec3 p) { node.SetPosition(p); }, position,
      duration);
}

Tween MoveToHeight(Node& node, float y, Seconds duration) {
  const auto set_height = [&node](float height) {
    // x and z are read anew at each step, so something else may move the node sideways meanwhile.
    node.SetPosition({node.position().x, height, node.position().z});
  };
  return TweenProperty(
      node, [&node] { return node.position().y; }, set_height, y, duration);
}

Tween MoveAlong(Node& node, std::vector<Vec3> points, Seconds duration) {
  // The start is taken now, not at the first step as in MoveTo.
  points.insert(points.begin(), node.position());
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return Tween(node, duration, [&node, points = std::move(points), length](float t) {
    float ahead = t * length;
    // With legs of 3 and 1, t = 0.875 gives 3.5 ahead: the first leg takes 3 and the node stands
    // halfway along the second. A leg of length 0 is passed over before the division, and t = 1
    // goes straight to the last point.
    for (size_t i = 1; t < 1 && i < points.size(); ++i) {
      const float leg = glm::distance(points[i - 1], points[i]);
      if (ahead < leg) return node.SetPosition(Lerp(points[i - 1], points[i], ahead / leg));
      ahead -= leg;
    }
    node.SetPosition(points.back());
  });
}

Tween RotateTo(Node& node, Quat rotation, Seconds duration) {
  return TweenProperty(
      node, [&node] { return node.rotation(); }, [&node](Quat q) { node.SetRotation(q); }, rotation,
      duration);
}

Tween TurnToLookAt(Node& node, Vec3 point, Seconds duration) {
  // Worked out once, from where the node stands now; moving it later does not change the rotation.
  return RotateTo(node, LookRotation(point - node.position()), duration);
}

Tween ScaleTo(Node& node, Vec3 local_scale, Seconds duration) {
  return TweenProperty(
      node, [&node] { return node.local_scale(); }, [&node](Vec3 s) { node.SetLocalScale(s); },
      local_scale, duration);
}

}  // namespace engine
