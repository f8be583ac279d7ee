/*
 * Owns the one current scene and drives its frames. Step advances the clock, then runs systems,
 * Start hooks, updates, routines and late updates in a fixed order, and destroys queued objects
 * near the end. Hooks may create or destroy things at any of these points, so the loops go by
 * index and check each entry before use. Systems are looked up by slot but stepped in the order
 * they were added.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

namespace engine {
namespace {

Scene* current_scene = nullptr;

// A local static is made on first use, so other static initializers can register resets whatever
// their order.
std::vector<Action>& StaticResets() {
  static std::vector<Action> resets;
  return resets;
}

}  // namespace

Scene::Scene(Setup setup) : setup_(std::move(setup)), random_(setup_.seed), root_(new Node("")) {
  if (current_scene) throw std::logic_error("a scene exists already");
  current_scene = this;
  root_->active_in_scene_ = true;
}

Scene::~Scene() {
  while (root_->child_count() > 0) DestroyImmediate(&root_->child(root_->child_count() - 1));
  // Objects go first, while routines and systems still exist for their hooks. current_scene is
  // cleared last, so Scene::Current works throughout the teardown.
  routines_.clear();
  graveyard_.clear();
  for (const Action& reset : StaticResets()) reset();
  while (!systems_.empty()) {
    // A system that is still needed while the others go is made anew and goes in its turn.
    const std::unique_ptr<SceneSystem> last = std::move(systems_.back());
    systems_.pop_back();
    std::ranges::replace(systems_by_slot_, last.get(), nullptr);
  }
  current_scene = nullptr;
}

bool Scene::Exists() { return current_scene != nullptr; }

Scene& Scene::Current() {
  if (!current_scene) throw std::logic_error("there is no scene");
  return *current_scene;
}

void Scene::Populate(const Template& build) {
  root_->active_in_scene_ = false;
  // Marking the root as building makes every nested AddChild postpone its hooks to the code below.
  root_->building_ = true;
  build(*root_);
  root_->building_ = false;
  root_->active_in_scene_ = true;

  for (Node* node : root_->Subtree()) node->TellComponents(&Component::OnBuilt);
  // Changes are gathered from all top objects before any component is synced, so the first hook
  // sees final flags everywhere.
  std::vector<Node*> woken;
  for (Node* top : root_->children()) top->CollectActivityChanges(woken);
  Node::SyncComponents(woken);
}

void Scene::Step(Seconds delta) {
  using Phase = SceneSystem::Phase;
  delta_ = delta;
  time_ += delta;
  ++frame_;
  StepSystems(Phase::kInput);
  StepSystems(Phase::kGestures);
  RunStartHooks();
  RunTicks(Component::kUpdate);
  RunRoutines();
  StepSystems(Phase::kTweens);
  // Whatever was created this frame starts before it is first drawn.
  RunStartHooks();
  RunTicks(Component::kLateUpdate);
  StepSystems(Phase::kLayout);
  DestroyDoomed();
  StepSystems(Phase::kEndOfFrame);
}

void Scene::SetPaused(bool paused) {
  for (Component* component : root_->GetAllInChildren<Component>()) {
    if (component->active()) Guard([&] { component->OnApplicationPause(paused); });
  }
}

size_t Scene::NextSystemSlot() {
  // Slots are numbered for the whole process while each scene has its own table, so a slot may lie
  // beyond that table's end.
  static size_t next = 0;
  return next++;
}

SceneSystem* Scene::SystemAt(size_t slot) const {
  return slot < systems_by_slot_.size() ? systems_by_slot_[slot] : nullptr;
}

SceneSystem& Scene::AddSystem(size_t slot, std::unique_ptr<SceneSystem> system) {
  if (slot >= systems_by_slot_.size()) systems_by_slot_.resize(slot + 1);
  return *(systems_by_slot_[slot] = systems_.emplace_back(std::move(system)).get());
}

void Scene::StepSystems(SceneSystem::Phase phase) {
  for (size_t i = 0; i < systems_.size(); ++i) Guard([&] { systems_[i]->Step(phase); });
}

void Scene::Enlist(Component& component) {
  // A component may be listed twice; started_ keeps Start from running again. Ticks use `listed`
  // instead, as a second entry would update it twice a frame.
  if (!component.started_) starting_.emplace_back(component);
  if (component.idle_) return;
  for (const auto kind : {Component::kUpdate, Component::kLateUpdate}) {
    Component::Tick& tick = component.ticks_[kind];
    if (tick.wanted && !std::exchange(tick.listed, true)) ticking_[kind].emplace_back(component);
  }
}

void Scene::RunStartHooks() {
  // The size is read each time, so components woken by a Start hook start in the same pass.
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i];
    // One that is not live is dropped with started_ still false, so Enlist can list it again.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    Guard([component] { component->Start(); });
  }
  starting_.clear();
}

void Scene::RunTicks(Component::TickKind kind) {
  auto& list = ticking_[kind];
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component || !component->live_ || !component->started_ || component->idle_) continue;
    Guard([&] { kind == Component::kUpdate ? component->Update() : component->LateUpdate(); });
  }
  std::erase_if(list, [kind](const Handle<Component>& handle) {
    Component* component = handle;
    if (!component) return true;
    Component::Tick& tick = component->ticks_[kind];
    // Clearing `listed` along with the entry lets Enlist add the component again later.
    tick.listed = tick.wanted && component->live_ && !component->idle_;
    return !tick.listed;
  });
}

void Scene::RunRoutines() {
  // The count is fixed beforehand, so a routine started by another one first runs in the next
  // frame.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) routines_[i]->ResumeIfDue();
  std::erase_if(routines_, [](const auto& run) { return !run->running(); });
}

void Scene::DestroyDoomed() {
  // Objects queued by a hook during this loop are destroyed in it too. Memory is freed only after
  // the loop, and repeatedly, in case a destructor fills the graveyard again.
  for (size_t i = 0; i < doomed_.size(); ++i) DestroyImmediate(doomed_[i]);
  doomed_.clear();
  while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

WallTime Time::Wall() {
  using namespace std::chrono;
  if (const auto& clock = Scene::Current().setup_.wall_clock) return clock();
  // Without a clock, time starts at a fixed noon and follows game time: 90 seconds in, it is
  // 12:01:30 on every run.
  return sys_days{2026y / January / 1} + 12h + round<microseconds>(duration<double>(Now()));
}

int64_t Time::UnixSeconds() {
  // Rounds down, so half a second before the epoch is -1, not 0.
  return std::chrono::floor<std::chrono::seconds>(Wall().time_since_epoch()).count();
}

int64_t Time::MillisecondsSince(WallTime start) {
  return std::chrono::floor<std::chrono::milliseconds>(Wall() - start).count();
}

int RandomInt(int count) {
  // The upper bound is inclusive: 6 gives 0 to 5, and a count of 0 or less gives 0.
  return std::uniform_int_distribution(0, std::max(count - 1, 0))(Scene::Current().random_);
}

Node* FindNode(std::string_view name) {
  return Scene::Current().root().FindFirst(
      [name](Node& node) { return node.active_in_scene() && node.name() == name; });
}

Node* FindNodeWithTag(std::string_view tag) {
  return Scene::Current().root().FindFirst(
      [tag](Node& node) { return node.active_in_scene() && node.tag == tag; });
}

// Resets are not removed after running, so one registration serves every later scene. They run
// when the objects are gone but the systems are not.
void OnEverySceneEnd(Action reset) { StaticResets().push_back(std::move(reset)); }

}  // namespace engine
