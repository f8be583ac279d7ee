/*
 * Drives a component's hooks, routines and named methods. SyncWithNode compares the state the
 * component should have with live_ and runs just the hooks that the difference calls for, so
 * calling it again without a change does nothing.
 */
#include "engine/scene/component.h"

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) SyncWithNode();
}

void Component::SyncWithNode() {
  if (!alive()) return;
  // Only the object counts here: a disabled component on an active object keeps its routines.
  if (!node_->active_in_scene()) StopAllRoutines();
  if (node_->active_in_scene() && !awake_) {
    awake_ = true;
    Guard([this] { Awake(); });
  }
  // Awake may have destroyed, disabled or deactivated something, so the state is read afresh.
  const bool live = alive() && enabled_ && node_->active_in_scene();
  if (live == live_) return;
  // Set before the hook runs, so that a nested call from inside it does not run the same hook
  // again.
  live_ = live;
  if (!live) return Guard([this] { OnDisable(); });
  Scene::Current().Enlist(*this);
  Guard([this] { OnEnable(); });
}

void Component::TearDown() {
  if (!alive()) return;
  StopAllRoutines();
  // OnDestroy runs only if Awake was reached, and only once.
  if (std::exchange(awake_, false)) Guard([this] { OnDestroy(); });
}

void Component::SetIdle(bool idle) {
  if (std::exchange(idle_, idle) && !idle && live_) Scene::Current().Enlist(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  if (!alive() || !node_->active_in_scene()) {
    LogWarning("A routine cannot start on the inactive object {}", node_->name());
    return {};
  }
  std::erase_if(routines_, [](const auto& run) { return !run->running(); });
  const auto run = std::make_shared<RoutineRun>(std::move(routine), std::move(name));
  routines_.push_back(run);
  Scene::Current().routines_.push_back(run);
  // The run is listed before its first step, so that StopAllRoutines called from within that step
  // finds it.
  run->ResumeIfDue();
  return RoutineHandle(run);
}

void Component::StopRoutine(std::string_view name) {
  // Walks a copy, so routines_ may change while runs are being stopped.
  for (const auto& run : std::vector(routines_)) {
    if (!name.empty() && run->name() == name) run->Stop();
  }
}

void Component::StopAllRoutines() {
  for (const auto& run : std::exchange(routines_, {})) run->Stop();
}

RoutineHandle Component::After(Seconds time, Action action) {
  return StartRoutine(ExecuteAfterTime(time, std::move(action)));
}

void Component::Expose(std::string name, Action method) {
  AddMethod(std::move(name), [method = std::move(method)](const std::any&) { method(); });
}

void Component::AddMethod(std::string name, std::function<void(const std::any&)> method) {
  methods_.emplace_back(std::move(name), std::move(method));
}

void Component::Receive(std::string_view name, const std::any& argument) {
  for (const auto& [exposed, method] : methods_) {
    // The first method exposed under the name wins; an unknown name is passed over silently.
    if (exposed == name) return Guard([&] { method(argument); });
  }
}

}  // namespace engine
