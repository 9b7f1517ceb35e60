/*
 * Builds, copies, rearranges and removes nodes, and runs component hooks as the tree changes. Each
 * parent owns its children: Adopt puts a node into the list and Detach takes it out, and SetParent
 * combines the two. Activity follows from a node's own flag and its parent's state; it spreads
 * down the tree first, and the hooks run afterwards. A copy is built switched off, then attached,
 * and activated last. Changes to what is drawn are counted on the node and up through its
 * ancestors.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/scene/world.h"

namespace kitbloom {

Node& Node::Create(std::string name) {
  return World::Current().scene_->AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  child.active_ = active_;
  return child;
}

// The active flag is left out on purpose: it starts false, so the later UpdateActivity sees a
// change and runs the hooks. The parent is set by whoever takes the copy in.
Node::Node(const Node& original)
    : Object(original),
      activeSelf_(original.activeSelf_),
      layer_(original.layer_),
      localPosition_(original.localPosition_),
      localRotation_(original.localRotation_),
      localScale_(original.localScale_),
      name_(original.name_),
      tag_(original.tag_) {
  for (const auto& component : original.components_) {
    components_.push_back(component->kind_->copy(*component));
    components_.back()->node_ = this;
  }
  MarkHooks();
  for (const auto& child : original.children_) {
    children_.push_back(std::unique_ptr<Node>(new Node(*child)));
    children_.back()->parent_ = this;
  }
}

// Goes through the whole tree before anything is copied, so a component that can't be copied
// throws while no copy exists yet.
void Node::IncludeIn(TreeCopy& copy) const {
  copy.Include(*this);
  for (const auto& component : components_) {
    if (!component->kind_->copy) throw std::logic_error(name_ + " has a component that can't be copied");
    copy.Include(*component);
  }
  for (const auto& child : children_) child->IncludeIn(copy);
}

Node& Node::CopyInactive(Node& parent) const {
  // The copy constructor reads localPosition_ directly, without the settling that LocalPosition
  // does, so pending layout must be settled here.
  World::Current().SettleLayout();
  std::unique_ptr<Node> tree;
  {
    // This must end before Adopt and the hooks below; while it lives, any Ref they copied from the
    // original tree would be redirected too.
    TreeCopy copy;
    IncludeIn(copy);
    tree.reset(new Node(*this));
  }
  Node& root = parent.Adopt(std::move(tree));
  root.Tell(&Component::OnParentChanged);
  return root;
}

Node& Node::Copy(Node* parent) const {
  Node& copy = CopyInactive(parent ? *parent : *World::Current().scene_);
  copy.UpdateActivity();
  return copy;
}

Node& Node::Copy(Vec3 position, Quat rotation) const {
  Node& copy = CopyInactive(*World::Current().scene_);
  // Placed while still inactive, so the activity hooks find the copy at its final pose.
  copy.SetLocalPose(position, rotation, localScale_);
  copy.UpdateActivity();
  return copy;
}

void Node::Destroy() {
  World::Current().doomed_.emplace_back(this);
}

void Node::DestroyNow() {
  SetActive(false);
  std::vector<Component*> components;
  CollectComponents(components);
  for (Component* component : components) {
    if (component->created_) World::Call(*component, &Component::OnDisposed);
  }
  // The returned owner is dropped at once, which deletes this node and its whole tree; nothing may
  // touch the node after this.
  Detach();
}

void Node::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("there is no layer " + std::to_string(layer));
  layer_ = layer;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  parent_->Tell(&Component::OnChildrenChanged);
  UpdateActivity();
}

// Every flag is set before any hook runs, so a hook sees the whole tree as it now is.
void Node::UpdateActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  RunActivityHooks(affected);
}

void Node::RunActivityHooks(const std::vector<Component*>& affected) {
  // Two passes, so each affected component has had its chance to be created before the first one
  // follows the new activity.
  for (Component* component : affected) component->CreateIfActive();
  for (Component* component : affected) component->FollowActivity();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && parent_->active_;
  // Descendants depend on this value, so if it stands, so do theirs. Switching on the parent of a
  // node whose own flag is off ends here for that node and its tree.
  if (active_ == active) return;
  active_ = active;
  Redraw();
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::CollectComponents(std::vector<Component*>& all) const {
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(all);
}

void Node::Tell(void (Component::*hook)()) {
  for (const auto& component : components_) (*component.*hook)();
}

void Node::Redraw() const {
  for (const Node* node = this; node; node = node->parent_) ++node->drawings_;
}

void Node::MarkHooks() {
  Redraw();
  scopers_ = drawers_ = 0;
  changesUnreported_ = false;
  for (const auto& component : components_) changesUnreported_ |= component->kind_->changesUnreported;
  // The marks have 32 bits, and a shift by 32 or more would be undefined. If components 0 and 2
  // draw, drawers_ becomes 5. With more than 32 components, VisitMarked ignores the marks.
  for (std::size_t i = 0; i < std::min<std::size_t>(components_.size(), 32); ++i) {
    scopers_ |= std::uint32_t{components_[i]->kind_->scopes} << i;
    drawers_ |= std::uint32_t{components_[i]->kind_->draws} << i;
  }
}

void Node::Attach(std::unique_ptr<Component> component, const Component::Kind* kind) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.kind_ = kind;
  MarkHooks();
  added.OnAttached();
  added.FollowActivity();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.InvalidatePose();
  Redraw();
  Tell(&Component::OnChildrenChanged);
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken before the erase, which would otherwise delete the node. parent_ keeps
  // pointing to the old parent until Adopt replaces it.
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_->Redraw();
  parent_->Tell(&Component::OnChildrenChanged);
  return self;
}

void Node::SetParent(Node* parent) {
  if (!parent) parent = World::Current().scene_.get();
  if (parent == parent_) return;
  if (parent->IsWithin(*this)) throw std::logic_error(name_ + " can't be moved below itself");

  // The scene pose is read while the node still hangs below its old parent, since Position,
  // Rotation and Scale all work through parent_.
  const Vec3 position = parent->ToLocal(Position());
  localRotation_ = glm::normalize(Inverse(parent->Rotation()) * Rotation());
  const Vec3 scale = Scale(), parentScale = parent->Scale();
  for (int axis = 0; axis < 3; ++axis) {
    // A scene scale of 6 below a parent of scale 2 becomes a local 3. Where the parent's scale is
    // 0, the local scale stays, as nothing can be divided out.
    if (parentScale[axis] != 0) localScale_[axis] = scale[axis] / parentScale[axis];
  }
  parent->Adopt(Detach());
  Tell(&Component::OnParentChanged);
  SetLocalPosition(position);
  UpdateActivity();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.push_back(child.get());
  return snapshot;
}

Node* Node::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::FindDescendant(std::string_view name) const {
  if (Node* child = FindChild(name)) return child;
  for (const auto& child : children_) {
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // Rotating shifts only the siblings in between. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (to < from) std::rotate(to, from, from + 1);
  parent_->Redraw();
  parent_->Tell(&Component::OnChildrenChanged);
}

void Node::MoveToLast() {
  SetSiblingIndex(parent_->ChildCount());
}

void Node::ThrowMissing(const std::type_info& type) const {
  // The demangled name is allocated with malloc, hence free as the deleter; it is null on failure,
  // and then the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(name_ + " has no " + (readable ? readable.get() : type.name()));
}

}  // namespace kitbloom
