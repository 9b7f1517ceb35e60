/*
 * Runs a component's hooks as its node's activity changes, and takes it apart on removal. Flags
 * change before the hook they belong to is called, so a hook that leads back here finds the new
 * state and isn't repeated.
 */
#include "engine/scene/component.h"

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace kitbloom {

World& Component::GetWorld() const {
  return World::Current();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (node_->IsActive()) return GetWorld().GetRoutines().Start(*this, std::move(routine));
  LogError("{}: a routine can't start on an inactive node", node_->Name());
  return {};
}

void Component::StopAllRoutines() {
  GetWorld().GetRoutines().StopAll(*this);
}

void Component::Remove() {
  GetWorld().doomedComponents_.emplace_back(this);
}

void Component::RemoveNow() {
  StopAllRoutines();
  if (std::exchange(shown_, false)) World::Call(*this, &Component::OnHidden);
  if (created_) World::Call(*this, &Component::OnDisposed);
  // Taken before the erase, which may destroy this component and node_ with it.
  Node& node = *node_;
  erase_if(node.components_, [this](const auto& component) { return component.get() == this; });
  node.MarkHooks();
}

void Component::Redraw() const {
  if (node_) node_->Redraw();
}

void Component::RequestLayout() {
  // The flag keeps repeated requests from listing the component twice.
  if (!std::exchange(layoutRequested_, true)) GetWorld().awaitingLayout_.emplace_back(this);
}

void Component::CreateIfActive() {
  if (created_ || !node_->IsActive()) return;
  created_ = true;
  World::Call(*this, &Component::OnCreated);
}

// A hook may switch nodes again, so each step looks at how things stand now, not at what was asked for.
void Component::FollowActivity() {
  CreateIfActive();
  if (!node_->IsActive()) StopAllRoutines();
  // If OnCreated switched the node off, shown_ is still false and matches, so neither hook runs.
  if (shown_ == node_->IsActive()) return;
  shown_ = !shown_;
  if (shown_) GetWorld().Enlist(*this);
  World::Call(*this, shown_ ? &Component::OnShown : &Component::OnHidden);
}

}  // namespace kitbloom
