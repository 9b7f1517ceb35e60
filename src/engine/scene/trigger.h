// Makes a node's collider a trigger, which notices other colliders coming into it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kitbloom {

/// For the components on a trigger's own node.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;

  /// Late in the first frame in which a collider of `other` overlaps the trigger, and again each time it
  /// comes back.
  virtual void OnTriggerEntered(Node& other) = 0;
};

class Trigger : public Component {
 public:
  void OnLateFrame() override;
  void OnHidden() override { inside_.clear(); }

 private:
  std::vector<Ref<Node>> inside_;
};

}  // namespace kitbloom
