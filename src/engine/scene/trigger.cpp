/*
 * Compares the node's collider with the shown ones late in each frame and tells the node's
 * listeners about nodes that weren't inside the frame before.
 */
#include "engine/scene/trigger.h"

#include <algorithm>
#include <functional>

#include "engine/geometry/convex_overlap.h"
#include "engine/scene/collider.h"
#include "engine/scene/node.h"

namespace kitbloom {

void Trigger::OnLateFrame() {
  const auto shapeOf = [](const Collider* collider) {
    return std::bind_front(&Collider::Furthest, collider);
  };
  const FurthestPoint own = shapeOf(&GetNode().Require<Collider>());
  // `inside_` is rebuilt from nothing, so a node that has left is forgotten and counts as new when
  // it returns.
  std::vector<Ref<Node>> known = std::exchange(inside_, {});
  // A listener may show or hide colliders, so all are looked at before any is reported.
  std::vector<Node*> entered;
  for (const Collider* collider : ShownColliders()) {
    Node& other = collider->GetNode();
    if (&other == &GetNode() || !ConvexShapesOverlap(own, shapeOf(collider))) continue;
    inside_.emplace_back(other);
    if (std::ranges::find(known, inside_.back()) != known.end()) continue;
    // A node with two overlapping colliders is thereby reported once.
    known.emplace_back(other);
    entered.push_back(&other);
  }
  for (Node* other : entered) {
    for (TriggerListener* listener : GetNode().GetAll<TriggerListener>()) listener->OnTriggerEntered(*other);
  }
}

}  // namespace kitbloom
