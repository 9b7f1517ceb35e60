// The scene tree. A node has a name, a pose, children and components, and owns the last two.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/inline_vector.h"

namespace kitbloom {

/// A `Node&` or a pointer is good until the end of the frame; anything kept longer is a Ref.
class Node final : public Object {
 public:
  /// A new, active node at the scene's origin, with no parent.
  static Node& Create(std::string name);
  /// A new, active last child with no pose of its own.
  Node& AddChild(std::string name);

  /// A deep copy with this node's name, local pose and own flag, as the last child of `parent` or as a root.
  /// Refs inside the tree point into the copy; meshes are shared; hooks run once the whole copy stands.
  Node& Copy(Node* parent = nullptr) const;
  /// The same, as a root at the given place.
  Node& Copy(Vec3 position, Quat rotation) const;
  /// Takes effect at the frame's end; until then the node stays where it is. Twice is harmless.
  void Destroy();
  /// A root so marked outlives the scene it was made in.
  void KeepAcrossScenes() { keptAcrossScenes_ = true; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// From 0 to 31: the bit that a ray's mask must have to hit this node's colliders.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  /// The node's own flag.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Whether it and all its ancestors are switched on. Never true in a template.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  // The hierarchy. Counts and indices include inactive children.

  /// Null for a root.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// Keeps the scene pose and appends last; does nothing when `parent` is the parent already. Null makes a
  /// root.
  void SetParent(Node* parent);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const { return *children_.at(index); }
  /// A snapshot, so the tree may change while it is gone through.
  std::vector<Node*> Children() const;
  /// The first direct child of that name, or null.
  Node* FindChild(std::string_view name) const;
  /// Direct children first, then each child's tree in the same way; inactive nodes too. Null when there is
  /// none.
  Node* FindDescendant(std::string_view name) const;
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  /// An index past the end means last.
  void SetSiblingIndex(int index);
  void MoveToLast();

  // The pose. "Local" is in the parent's space; the rest is in the scene's.

  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = kOne);

  Vec3 Position() const { return Vec3(LocalToScene()[3]); }
  Quat Rotation() const;
  /// Exact unless a turned node lies below an unevenly scaled one.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  /// Turns about an axis of the scene through the node's own position.
  void Rotate(Vec3 sceneAxis, float degrees);

  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& LocalToScene() const;
  Vec3 ToScene(Vec3 localPoint) const { return TransformPoint(LocalToScene(), localPoint); }
  Vec3 ToLocal(Vec3 scenePoint) const;
  /// Ask the processor to fetch, ahead of a change of pose, what the change reads: first the node's own
  /// fields, and then its components, which are reached through those fields.
  void FetchPose() const;
  void FetchComponents() const;

  // Components. `T` may be any base of a component, an interface included.

  /// On an active node, OnCreated and OnShown run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args);
  /// Null when the node has none.
  template <class T>
  T* Get() const;
  /// Throws when the node has none.
  template <class T>
  T& Require() const;
  /// Those on this node.
  template <class T>
  std::vector<T*> GetAll() const;
  /// The first on this node or below it, depth first, or null. Descendants that are switched off are skipped;
  /// the state of this node and its ancestors doesn't matter.
  template <class T>
  T* FindBelow() const;
  /// All that FindBelow could find, in its order.
  template <class T>
  std::vector<T*> AllBelow() const;

  /// Calls `visit(node)` on this node and on those that FindBelow searches. It must leave the tree as it is.
  template <class Visit>
  void VisitBelow(Visit&& visit) const;
  /// Turns the parent's state into this node's.
  void ApplyScope(DrawState& state) const {
    VisitMarked(scopers_, [&](const Component& component) { component.OnScope(state); });
  }

 private:
  friend class Component;
  friend class Painter;
  friend class World;

  explicit Node(std::string name) : name_(std::move(name)) {}
  /// Copies the whole tree; only within a TreeCopy.
  Node(const Node& original);

  Node& CopyInactive(Node& parent) const;
  void IncludeIn(TreeCopy& copy) const;
  void Attach(std::unique_ptr<Component> component, const Component::Kind* kind);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void DestroyNow();

  void UpdateActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  static void RunActivityHooks(const std::vector<Component*>& affected);
  void CollectComponents(std::vector<Component*>& all) const;
  void Tell(void (Component::*hook)());

  /// Brings the marks up to date with the components.
  void MarkHooks();
  /// Calls `visit` on each component whose bit is set in `marks`, in order. On a node with more components
  /// than bits, it visits them all, which only costs the time of hooks that do nothing.
  template <class Visit>
  void VisitMarked(std::uint32_t marks, Visit&& visit) const;

  /// Tells the painter that what this node draws has changed, and so has what each ancestor does.
  void Redraw() const;
  void InvalidatePose();
  void UpdatePose() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  /// Every node but the World's two hidden tops has one.
  Node* parent_ = nullptr;
  InlineVector<std::unique_ptr<Node>, 3> children_;
  InlineVector<std::unique_ptr<Component>, 3> components_;

  bool activeSelf_ = true;
  bool active_ = false;
  bool keptAcrossScenes_ = false;
  /// If a node's pose is stale, so are those of all its descendants.
  mutable bool poseStale_ = true;
  int layer_ = 0;
  /// Bit i tells whether component i overrides OnScope, or OnDraw, so that the walks that draw and touch
  /// needn't call (or even read) the others.
  std::uint32_t scopers_ = 0;
  std::uint32_t drawers_ = 0;
  /// Whether a component draws or scopes from something that it doesn't report.
  bool changesUnreported_ = false;
  /// Counts the changes to what this node and its descendants draw. While it stands, the painter may repeat
  /// what it drew of them the last time instead of asking them again.
  mutable std::uint32_t drawings_ = 0;
  /// Where the painter keeps that, or anything when it keeps none.
  mutable std::uint32_t keptAt_ = ~std::uint32_t{0};

  mutable Mat4 toScene_{1};
  mutable Quat rotation_ = kNoRotation;
  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;

  std::string name_;
  std::string tag_;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);
  Attach(std::unique_ptr<Component>(component), Component::KindOf<T>());
  return *component;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if constexpr (std::is_final_v<T>) {
      // A final type is told by its kind alone, which costs less than a cast.
      if (component->kind_ == Component::KindOf<T>()) return static_cast<T*>(component.get());
    } else if (T* found = dynamic_cast<T*>(component.get())) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
T& Node::Require() const {
  T* found = Get<T>();
  if (!found) ThrowMissing(typeid(T));
  return *found;
}

template <class T>
std::vector<T*> Node::GetAll() const {
  std::vector<T*> all;
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
  }
  return all;
}

template <class T>
T* Node::FindBelow() const {
  if (T* own = Get<T>()) return own;
  for (const auto& child : children_) {
    if (!child->activeSelf_) continue;
    if (T* found = child->FindBelow<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::AllBelow() const {
  std::vector<T*> all;
  VisitBelow([&](const Node& node) {
    for (T* found : node.GetAll<T>()) all.push_back(found);
  });
  return all;
}

template <class Visit>
void Node::VisitMarked(std::uint32_t marks, Visit&& visit) const {
  if (components_.size() > 32) [[unlikely]] {
    for (const auto& component : components_) visit(*component);
    return;
  }
  for (; marks != 0; marks &= marks - 1) visit(*components_[std::countr_zero(marks)]);
}

template <class Visit>
void Node::VisitBelow(Visit&& visit) const {
  visit(*this);
  for (const auto& child : children_) {
    if (child->activeSelf_) child->VisitBelow(visit);
  }
}

}  // namespace kitbloom
