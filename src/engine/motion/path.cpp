/*
 * Samples a spline into points with running distances, then looks positions up by distance rather
 * than by curve parameter, which evens out the speed. The tweens own their path and ask it for a
 * point at each step.
 */
#include "engine/motion/path.h"

#include <algorithm>

namespace kitbloom {
namespace {

/// Between `b` and `c`.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  // Gives exactly b at 0 and c at 1 in theory; a and d only shape the tangents.
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Path::Path(Vec3 start, std::span<const Vec3> waypoints, int subdivisions) : points_{start}, distances_{0} {
  const int count = static_cast<int>(waypoints.size());
  // Knot 0 is the start and knot 1 the first waypoint. Indices beyond either end repeat the end
  // point, so the first and last spans have four knots too.
  const auto knot = [&](int i) { return i <= 0 ? start : waypoints[std::min(i, count) - 1]; };
  for (int i = 0; i < count; ++i) {
    for (int step = 1; step <= subdivisions; ++step) {
      const Vec3 point =
          CatmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), 1.f * step / subdivisions);
      // Must come before the new point is added, as it measures from the last one.
      distances_.push_back(Length() + glm::distance(points_.back(), point));
      points_.push_back(point);
    }
  }
}

Vec3 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.f) * Length();
  // The distance found is strictly greater, so the divisor below is positive even where repeated
  // waypoints give pieces of no length.
  const auto after = std::ranges::upper_bound(distances_, distance);
  if (after == distances_.end()) return points_.back();
  const auto i = after - distances_.begin();
  return glm::mix(points_[i - 1], points_[i], (distance - after[-1]) / (*after - after[-1]));
}

Tween& TweenPath(Node& node, Path path, float seconds) {
  return TweenValue(node, seconds,
                    [&node, path = std::move(path)](float t) { node.SetPosition(path.At(t)); });
}

Tween& TweenPathAtSpeed(Node& node, Path path, float speed) {
  // Read before the path is moved from.
  const float seconds = path.Length() / speed;
  return TweenPath(node, std::move(path), seconds);
}

}  // namespace kitbloom
