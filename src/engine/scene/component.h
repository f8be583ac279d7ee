#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

// A behaviour on a scene object. Hooks run in the order Awake, OnEnable, Start, then Update and
// LateUpdate each frame, then OnDisable and OnDestroy; none runs before the object is active.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool active() const { return live_; }

  // Runs the routine up to its first wait. It stops when the object is deactivated or destroyed;
  // on an inactive object it never starts.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  // Shorthand for starting ExecuteAfterTime.
  RoutineHandle After(Seconds time, Action action);

  // An idle component gets no Update or LateUpdate and costs nothing per frame.
  void SetIdle(bool idle);

 protected:
  // The first moment at which node() can be used, also on an inactive object.
  virtual void OnAttached() {}
  // Every component of a new template gets this, active or not, before any of them wakes.
  virtual void OnBuilt() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // These two base versions take the component off the frame's lists: overrides must not call them.
  virtual void Update() { ticks_[kUpdate].wanted = false; }
  virtual void LateUpdate() { ticks_[kLateUpdate].wanted = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The app goes to the background (true) or returns (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  // A child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}
  // The object or an ancestor moved. It is told once, then again only after its place was read.
  virtual void OnMoved() {}

  // Makes a method reachable by name for Node::SendMessage; call it in the constructor or Awake.
  void Expose(std::string name, Action method);
  template <class Argument>
  void Expose(std::string name, std::function<void(Argument)> method) {
    AddMethod(std::move(name), [method = std::move(method)](const std::any& argument) {
      method(std::any_cast<Argument>(argument));
    });
  }

 private:
  friend class Node;
  friend class Scene;
  friend void DestroyImmediate(Node* node);
  enum TickKind { kUpdate, kLateUpdate };
  struct Tick {
    bool wanted = true;
    bool listed = false;
  };

  void AddMethod(std::string name, std::function<void(const std::any&)> method);
  void SyncWithNode();
  void TearDown();
  void Receive(std::string_view name, const std::any& argument);

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool idle_ = false;
  Tick ticks_[2];
  std::vector<std::shared_ptr<RoutineRun>> routines_;
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> methods_;
};

}  // namespace engine
