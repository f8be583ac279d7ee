/*
 * Places objects in the world. Each node stores its local position, rotation and scale, and a
 * world matrix that is computed only when read. A setter marks the subtree as moved and tells its
 * components; further changes are silent until world_matrix is read again.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::MarkMoved() {
  // Descendants of a moved object are marked already: reading their place would have cleared this.
  if (std::exchange(moved_, true)) return;
  for (const auto& component : components_) component->OnMoved();
  for (const auto& child : children_) child->MarkMoved();
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(local_position_, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(local_rotation_, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_scale_, scale) != scale) MarkMoved();
}

const Mat4& Node::world_matrix() const {
  if (!moved_) return world_matrix_;
  Mat4 local = glm::mat4_cast(local_rotation_);
  // Scaling the columns of the rotation applies scale first, then rotation; the position goes in
  // the last column.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= local_scale_[axis];
  local[3] = Vec4(local_position_, 1);
  // The recursion brings the ancestors up to date first, which keeps the rule that MarkMoved
  // relies on.
  world_matrix_ = parent_ ? parent_->world_matrix() * local : local;
  moved_ = false;
  return world_matrix_;
}

Quat Node::rotation() const {
  return parent() ? parent_->rotation() * local_rotation_ : local_rotation_;
}

Vec3 Node::world_scale() const {
  // A plain product per axis: rotations between the levels are not taken into account.
  return parent() ? parent_->world_scale() * local_scale_ : local_scale_;
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent() ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse. Normalizing stops rounding errors from
  // building up over repeated turns.
  SetLocalRotation(
      glm::normalize(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // With the origin as `point`, 90 degrees about y takes (0, 0, 1) to (1, 0, 0).
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

Vec3 Node::ToLocal(Vec3 world_point) const {
  // Undoes the outermost parent first. At position 1 with scale 2, a world x of 5 gives (5 - 1) /
  // 2 = 2.
  const Vec3 in_parent = parent() ? parent_->ToLocal(world_point) : world_point;
  Vec3 local = glm::conjugate(local_rotation_) * (in_parent - local_position_);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = local_scale_[axis] == 0 ? 0 : local[axis] / local_scale_[axis];
  }
  return local;
}

}  // namespace engine
