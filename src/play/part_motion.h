// Softens the jumps that the rules make parts take. It is only for the eye: no rule reads what it does.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace kitbloom {

/// Runs `jump`, which puts the nodes in new places at once, and then has them glide there from where they
/// were. On the way they grow by the share `swell`, and shrink again. Whatever moves one of them otherwise
/// meanwhile kills its tweens first.
void Glide(const std::vector<Node*>& nodes, const std::function<void()>& jump, float swell = 0);
/// The swell of a part that snaps into place.
inline constexpr float kSnapSwell = 0.16f;

/// Carries a part from its slot up to the finger.
class Lift {
 public:
  /// While the part still lies in its slot.
  explicit Lift(const Node& part);

  /// Every frame of the drag, once the part has been put above the finger. `scale` is the local one that it
  /// ends with.
  void Apply(Node& part, Vec3 scale) const;

 private:
  Vec3 position_;
  Vec3 scale_;
  double start_;
};

}  // namespace kitbloom
