#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/math.h"

namespace engine {

// Fills an empty object with children and components. Hooks wait until it has finished.
using Template = std::function<void(Node&)>;

// A scene object: a named place in the tree that owns its children and its components.
class Node final : public Object {
 public:
  ~Node() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;
  LayerMask layer = kDefaultLayer;

  bool active_self() const { return active_self_; }
  bool active_in_scene() const { return active_in_scene_; }
  void SetActive(bool active);

  // None for an object at the top of the scene.
  Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(index); }
  // A copy, so the tree may change while it is walked.
  std::vector<Node*> children() const;
  Node& AddChild(std::string name);
  // A child made by `build`, which Clone can repeat.
  Node& AddChild(std::string name, Template build);
  // Makes this the last child of `parent`, or a top object for none.
  void SetParent(Node* parent, bool keep_world_placement = false);
  int sibling_index() const;
  // An index past either end stands for that end.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  // A child by name, or a deeper one by a path such as "box/Subtitle".
  Node* Find(std::string_view path) const;
  // The first of this object and its descendants, depth first, that `matches`.
  Node* FindFirst(const std::function<bool(Node&)>& matches);
  // This object and its descendants, depth first, active or not.
  std::vector<Node*> Subtree();

  // On an active object the component wakes before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Like Get, but throws when there is none.
  template <class T>
  T& Require() const {
    return *Handle<T>(Get<T>());
  }
  // These three include the object itself and inactive objects.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() {
    Node* holder = FindFirst([](Node& node) { return node.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> matches;
    for (Node* node : Subtree()) {
      for (const auto& component : node->components_) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    }
    return matches;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the exposed method of that name on this object's components; none need have it.
  // Inactive objects receive nothing.
  void SendMessage(std::string_view method, const std::any& argument = {});
  // The same for the descendants too.
  void BroadcastMessage(std::string_view method, const std::any& argument = {});

  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  const Mat4& world_matrix() const;
  Vec3 position() const { return world_matrix()[3]; }
  Quat rotation() const;
  Vec3 world_scale() const;
  Vec3 euler_angles() const { return EulerAngles(rotation()); }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - position(), up)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  Vec3 ToWorld(Vec3 local_point) const { return world_matrix() * Vec4(local_point, 1); }
  // An axis scaled to nothing gives 0 on that axis.
  Vec3 ToLocal(Vec3 world_point) const;

 private:
  friend class Scene;
  friend Node& Clone(const Node& original, Node* parent);
  friend void DestroyImmediate(Node* node);

  explicit Node(std::string name) : name_(std::move(name)) {}
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void MarkMoved();
  void RefreshActivity();
  static void SyncComponents(const std::vector<Node*>& nodes);
  void CollectActivityChanges(std::vector<Node*>& changed);
  void TellComponents(void (Component::*hook)());

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Template> template_;
  bool active_self_ = true;
  bool active_in_scene_ = false;
  bool building_ = false;
  bool dying_ = false;
  Vec3 local_position_{0};
  Quat local_rotation_ = kNoRotation;
  Vec3 local_scale_{1};
  mutable Mat4 world_matrix_{1};
  mutable bool moved_ = true;
};

// A new object at the top of the scene.
Node& CreateNode(std::string name);
// Builds the template registered under `path`; "Folder/Name" gives an object "Name(Clone)".
Node& Instantiate(std::string_view path, Node* parent = nullptr);
// Runs the template that made `original` once more. The copy is fresh and active: what was changed
// on the original since is not carried over.
Node& Clone(const Node& original, Node* parent);
// Destroys the object when the frame ends. None is allowed.
void Destroy(Node* node);
// Destroys it now; safe from within its own hooks.
void DestroyImmediate(Node* node);

}  // namespace engine
