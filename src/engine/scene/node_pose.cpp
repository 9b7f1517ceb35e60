// Where a node stands. Scene poses are worked out when they are read, and kept until something above moves.
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

constexpr std::size_t kCacheLine = 64;

}  // namespace

Vec3 Node::LocalPosition() const {
  World::Current().SettleLayout();
  return localPosition_;
}

void Node::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  Redraw();
  InvalidatePose();
  for (const auto& component : components_) component->OnMoved(position);
}

void Node::SetLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  Redraw();
  InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  Redraw();
  InvalidatePose();
}

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  localRotation_ = rotation;
  localScale_ = scale;
  SetLocalPosition(position);
}

const Mat4& Node::LocalToScene() const {
  World::Current().SettleLayout();
  UpdatePose();
  return toScene_;
}

Quat Node::Rotation() const {
  UpdatePose();
  return rotation_;
}

Vec3 Node::Scale() const {
  return parent_ ? parent_->Scale() * localScale_ : localScale_;
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_->ToLocal(position));
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(Inverse(parent_->Rotation()) * rotation));
}

void Node::Rotate(Vec3 sceneAxis, float degrees) {
  SetRotation(AngleAxis(degrees, sceneAxis) * Rotation());
}

// Undone level by level, not by an inverse matrix, so that a node scaled to nothing gives a finite answer.
Vec3 Node::ToLocal(Vec3 scenePoint) const {
  if (!parent_) return scenePoint;
  Vec3 point = Inverse(localRotation_) * (parent_->ToLocal(scenePoint) - LocalPosition());
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] = localScale_[axis] != 0 ? point[axis] / localScale_[axis] : 0;
  }
  return point;
}

void Node::FetchPose() const {
  const auto* start = reinterpret_cast<const char*>(this);
  const auto* end = reinterpret_cast<const char*>(&localScale_ + 1);
  for (const char* line = start; line < end; line += kCacheLine) __builtin_prefetch(line);
  __builtin_prefetch(end - 1);
}

void Node::FetchComponents() const {
  for (const auto& component : components_) {
    __builtin_prefetch(component.get());
    __builtin_prefetch(reinterpret_cast<const char*>(component.get()) + kCacheLine);
  }
}

// A node whose pose is stale has not been drawn since it moved, nor has anything below it, so what they drew
// before then is out of date already.
void Node::InvalidatePose() {
  if (std::exchange(poseStale_, true)) return;
  ++drawings_;
  for (const auto& child : children_) child->InvalidatePose();
}

void Node::UpdatePose() const {
  if (!std::exchange(poseStale_, false) || !parent_) return;
  parent_->UpdatePose();
  toScene_ = parent_->toScene_ * Compose(localPosition_, localRotation_, localScale_);
  rotation_ = parent_->rotation_ * localRotation_;
}

}  // namespace kitbloom
