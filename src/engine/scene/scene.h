#pragma once

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// The device's screen, in pixels.
struct ScreenMetrics {
  int width = 750;
  int height = 1334;
  float dpi = 326;

  Vec2 size() const { return {width, height}; }
};

// A per-scene service of the engine. Scene::System makes it on first use; it outlives every object.
class SceneSystem {
 public:
  enum class Phase { kInput, kGestures, kTweens, kLayout, kEndOfFrame };

  virtual ~SceneSystem() = default;
  virtual void Step(Phase) {}
};

// The tree of objects and the frame that drives it. One exists at a time.
class Scene {
 public:
  struct Setup {
    std::string name;
    ScreenMetrics screen;
    // Without one, the wall clock is noon UTC on 1 January 2026 plus the game time.
    std::function<WallTime()> wall_clock;
    uint32_t seed = 1;
  };

  explicit Scene(Setup setup);
  ~Scene();
  static bool Exists();
  static Scene& Current();

  // Fills a new scene. Every object exists before the first hook runs.
  void Populate(const Template& build);

  // One frame: input and replies, start hooks, updates, routines, tweens, late updates, layout,
  // deferred destruction. Drawing is the caller's affair.
  void Step(Seconds delta);
  void SetPaused(bool paused);

  const std::string& name() const { return setup_.name; }
  const ScreenMetrics& screen() const { return setup_.screen; }
  // The nameless parent of the top objects.
  Node& root() { return *root_; }
  // The exceptions that have left a hook, routine or callback.
  std::vector<std::string>& errors() { return errors_; }
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  template <class T>
  static T& System() {
    static const size_t slot = NextSystemSlot();
    SceneSystem* system = Current().SystemAt(slot);
    return static_cast<T&>(system ? *system : Current().AddSystem(slot, std::make_unique<T>()));
  }

 private:
  friend class Component;
  friend struct Time;
  friend int RandomInt(int count);
  friend void Destroy(Node* node);
  friend void DestroyImmediate(Node* node);

  static size_t NextSystemSlot();
  SceneSystem* SystemAt(size_t slot) const;
  SceneSystem& AddSystem(size_t slot, std::unique_ptr<SceneSystem> system);
  void StepSystems(SceneSystem::Phase phase);
  void Enlist(Component& component);
  void RunStartHooks();
  void RunTicks(Component::TickKind kind);
  void RunRoutines();
  void DestroyDoomed();

  Setup setup_;
  std::mt19937 random_;
  Seconds delta_ = 0;
  double time_ = 0;
  int64_t frame_ = 0;
  bool quit_requested_ = false;
  std::vector<std::string> errors_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> systems_by_slot_;
  std::unique_ptr<Node> root_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> ticking_[2];
  std::vector<std::shared_ptr<RoutineRun>> routines_;
  std::vector<Handle<Node>> doomed_;
  std::vector<std::unique_ptr<Node>> graveyard_;
};

// The current scene's clock.
struct Time {
  static Seconds Delta() { return Scene::Current().delta_; }
  // Game time in seconds; it stands still while the app is in the background.
  static double Now() { return Scene::Current().time_; }
  static int64_t Frame() { return Scene::Current().frame_; }
  static WallTime Wall();
  // Whole seconds of the wall clock since 1970-01-01 UTC.
  static int64_t UnixSeconds();
  // Whole milliseconds of the wall clock.
  static int64_t MillisecondsSince(WallTime start);
};

inline const ScreenMetrics& Screen() { return Scene::Current().screen(); }

// Uniform in 0 to count - 1.
int RandomInt(int count);

// The first active object with that name or tag.
Node* FindNode(std::string_view name);
Node* FindNodeWithTag(std::string_view tag);

// The components of that class on active objects, in scene order.
template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> all = Scene::Current().root().GetAllInChildren<T>();
  std::erase_if(all, [](T* component) { return !component->node().active_in_scene(); });
  return all;
}
template <class T>
T* FindComponent() {
  Node* holder = Scene::Current().root().FindFirst(
      [](Node& node) { return node.active_in_scene() && node.Get<T>(); });
  return holder ? holder->Get<T>() : nullptr;
}

void OnEverySceneEnd(Action reset);

// Storage for a static that goes back to `initial` whenever a scene is torn down:
//   static inline bool& isTopDown = SceneStatic(false);
template <class T>
T& SceneStatic(T initial = {}) {
  const auto value = std::make_shared<T>(initial);
  OnEverySceneEnd([value, initial] { *value = initial; });
  return *value;
}

}  // namespace engine
