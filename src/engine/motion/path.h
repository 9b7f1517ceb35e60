// Motion along a smooth curve through points.
#pragma once

#include <span>
#include <vector>

#include "engine/motion/tween.h"

namespace kitbloom {

/// A Catmull-Rom curve, sampled into straight pieces so that it can be followed at an even speed.
class Path {
 public:
  /// Passes through `start` and then each waypoint.
  Path(Vec3 start, std::span<const Vec3> waypoints, int subdivisions);

  float Length() const { return distances_.back(); }
  /// The point at that fraction of the length, clamped to the ends.
  Vec3 At(float fraction) const;

 private:
  std::vector<Vec3> points_;
  /// From the start to each point.
  std::vector<float> distances_;
};

/// Moves a node along a path in scene space.
Tween& TweenPath(Node& node, Path path, float seconds);
/// The same, taking as long as the path needs at `speed` scene units a second.
Tween& TweenPathAtSpeed(Node& node, Path path, float speed);

}  // namespace kitbloom
