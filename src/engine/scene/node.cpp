/*
 * Keeps the object tree: who owns whom, which objects are active, and when component hooks hear of
 * a change. Tree edits first put pointers and flags in order and then call hooks, because a hook
 * may edit the tree again. Destruction takes two stages: DestroyImmediate unlinks a subtree and
 * parks it in the scene's graveyard, and the memory goes later, so raw node pointers held by a
 * running loop stay usable until then.
 */
#include "engine/scene/node.h"

#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace engine {

Node::~Node() = default;

void Node::SetActive(bool active) {
  if (std::exchange(active_self_, active) == active) return;
  if (parent_) parent_->TellComponents(&Component::OnChildrenChanged);
  RefreshActivity();
}

// All flags are settled before the first hook runs, so a hook sees the whole tree as it will be.
void Node::RefreshActivity() {
  std::vector<Node*> changed;
  CollectActivityChanges(changed);
  SyncComponents(changed);
}

void Node::SyncComponents(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) {
    // By index, because a component may be attached during the loop and move the vector's storage.
    for (size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->SyncWithNode();
  }
}

void Node::CollectActivityChanges(std::vector<Node*>& changed) {
  // The root has no parent and would come out inactive here, so Scene sets its flag directly.
  const bool active = active_self_ && !building_ && !dying_ && parent_ && parent_->active_in_scene_;
  // A node whose state stays the same shields its descendants, since theirs depends on this flag
  // and their own.
  if (std::exchange(active_in_scene_, active) == active) return;
  changed.push_back(this);
  for (const auto& child : children_) child->CollectActivityChanges(changed);
}

void Node::TellComponents(void (Component::*hook)()) {
  for (size_t i = 0; i < components_.size(); ++i) Guard([&] { (*components_[i].*hook)(); });
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> all;
  all.reserve(children_.size());
  for (const auto& child : children_) all.push_back(child.get());
  return all;
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(new Node(std::move(name)));
  child.parent_ = this;
  child.active_in_scene_ = active_in_scene_;
  TellComponents(&Component::OnChildrenChanged);
  return child;
}

Node& Node::AddChild(std::string name, Template build) {
  Node& child = AddChild(std::move(name));
  child.template_ = std::make_shared<const Template>(std::move(build));
  // Inactive while building, so components added by the template do not wake on a half-filled
  // object.
  child.active_in_scene_ = false;
  child.building_ = true;
  (*child.template_)(child);
  child.building_ = false;

  // Inside another template the hooks are left to the outermost build, which covers this subtree
  // too; each node thus gets OnBuilt once.
  for (const Node* above = this; above; above = above->parent_) {
    if (above->building_) return child;
  }
  for (Node* node : child.Subtree()) node->TellComponents(&Component::OnBuilt);
  child.RefreshActivity();
  return child;
}

// Needs a parent. The caller receives ownership, and the old parent's hooks run once the child is
// out of its list.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + sibling_index();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  std::exchange(parent_, nullptr)->TellComponents(&Component::OnChildrenChanged);
  return self;
}

void Node::SetParent(Node* parent, bool keep_world_placement) {
  if (!parent) parent = &Scene::Current().root();
  if (dying_ || parent->dying_) return;
  for (const Node* above = parent; above; above = above->parent_) {
    if (above == this) throw std::invalid_argument(name_ + " cannot become its own descendant");
  }
  // Read before the move, while the old parent still defines them. Reading also clears moved_
  // here, so the MarkMoved below gets through to the components. Scale is not restored: local
  // scale stays, and the world size may change.
  const Vec3 old_position = position();
  const Quat old_rotation = rotation();

  std::unique_ptr<Node> self = Detach();
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  MarkMoved();
  if (keep_world_placement) {
    SetPosition(old_position);
    SetRotation(old_rotation);
  }
  parent->TellComponents(&Component::OnChildrenChanged);
  TellComponents(&Component::OnParentChanged);
  RefreshActivity();
}

int Node::sibling_index() const {
  if (!parent_) return 0;
  // Searched from the back, which finds the last child at once; the scene's destructor removes
  // children in that order.
  int index = parent_->child_count() - 1;
  while (parent_->children_[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto first = parent_->children_.begin();
  const auto from = first + sibling_index();
  const auto to = first + std::clamp(index, 0, parent_->child_count() - 1);
  if (from == to) return;
  // Moving A to 2 in A B C D rotates the first three into B C A D; moving D to 1 rotates the last
  // three into A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  parent_->TellComponents(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // Only the first child with a matching name is searched; a later namesake is not tried when
    // the rest of the path fails.
    return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindFirst(const std::function<bool(Node&)>& matches) {
  if (matches(*this)) return this;
  for (const auto& child : children_) {
    if (Node* found = child->FindFirst(matches)) return found;
  }
  return nullptr;
}

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> all;
  FindFirst([&all](Node& node) {
    all.push_back(&node);
    return false;
  });
  return all;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // The node must be set before the two calls below, which may already use it.
  attached.node_ = this;
  attached.OnAttached();
  attached.SyncWithNode();
  return attached;
}

void Node::SendMessage(std::string_view method, const std::any& argument) {
  // Activity is tested before each call, so a receiver that deactivates the object ends the
  // delivery.
  for (size_t i = 0; active_in_scene_ && i < components_.size(); ++i) {
    components_[i]->Receive(method, argument);
  }
}

void Node::BroadcastMessage(std::string_view method, const std::any& argument) {
  if (!active_in_scene_) return;
  SendMessage(method, argument);
  if (children_.empty()) return;
  for (Node* child : children()) child->BroadcastMessage(method, argument);
}

Node& CreateNode(std::string name) { return Scene::Current().root().AddChild(std::move(name)); }

Node& Instantiate(std::string_view path, Node* parent) {
  const auto build = Resources::Load<Template>(path);
  if (!build) throw std::invalid_argument(fmt::format("there is no template \"{}\"", path));
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the name.
  const std::string name = fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1));
  return (parent ? *parent : Scene::Current().root()).AddChild(name, *build);
}

Node& Clone(const Node& original, Node* parent) {
  if (!original.template_) throw std::invalid_argument(original.name_ + " is not a template");
  // Shares ownership of the template, so the copy can itself be cloned after the original is gone.
  // SetActive runs while the copy is still building and so wakes nothing yet.
  const auto build_active = [build = original.template_](Node& copy) {
    (*build)(copy);
    copy.SetActive(true);
  };
  return (parent ? *parent : Scene::Current().root())
      .AddChild(original.name_ + "(Clone)", build_active);
}

void Destroy(Node* node) {
  if (node) Scene::Current().doomed_.emplace_back(node);
}

void DestroyImmediate(Node* node) {
  if (!node || node->dying_) return;
  // The whole subtree is marked first: RefreshActivity then switches it all off before any
  // TearDown, and a hook that destroys one of these nodes again returns at the check above.
  for (Node* each : node->Subtree()) each->dying_ = true;
  node->RefreshActivity();
  for (Node* each : node->Subtree()) {
    for (size_t i = 0; i < each->components_.size(); ++i) each->components_[i]->TearDown();
  }
  // The subtree is collected anew because the hooks above may have added children, which still
  // need the dying mark.
  for (Node* each : node->Subtree()) {
    each->dying_ = true;
    for (const auto& component : each->components_) component->Expire();
    each->Expire();
  }
  // Kept rather than freed, since the caller may be a hook of this very node.
  Scene::Current().graveyard_.push_back(node->Detach());
}

}  // namespace engine
