/*
 * Flattens the loose edges of a cut onto a whole-number grid and fills what they enclose with
 * triangles. Ends are welded and paired into segments, traced into outlines, joined with their
 * holes, then triangulated one polygon at a time. Every step shares the indices of `ends`, so the
 * result needs no mapping back.
 */
#include "engine/geometry/section/section.h"

#include <algorithm>

#include "engine/geometry/section/ear_clipping.h"
#include "engine/geometry/section/edge_flips.h"
#include "engine/geometry/section/outlines.h"
#include "engine/geometry/weld.h"

namespace kitbloom {
namespace {

Grid Project(std::span<const Vec3> points, const SectionAxes& axes, double noise) {
  const Bounds bounds = Bounds::Around(points);
  const glm::dvec3 center = (glm::dvec3(bounds.min) + glm::dvec3(bounds.max)) / 2.0;
  // No point is further than half the diagonal from the center, so the shift by half a grid keeps
  // coordinates between 0 and kGridSize.
  const double scale = kGridSize / (glm::distance(glm::dvec3(bounds.min), glm::dvec3(bounds.max)) + noise);
  Grid grid{.noise = noise * scale};
  grid.points.reserve(points.size());
  for (const Vec3 point : points) {
    const auto along = [&](glm::dvec3 axis) {
      return static_cast<std::int64_t>(glm::dot(glm::dvec3(point) - center, axis) * scale + kGridSize / 2.0);
    };
    grid.points.push_back({along(axes.u), along(axes.v)});
  }
  return grid;
}

}  // namespace

// `u` is worked out from `normal`, and `v` from both, so the members must stay declared in that
// order.
SectionAxes::SectionAxes(glm::dvec3 unitNormal)
    : normal(unitNormal),
      u(glm::normalize(glm::cross(glm::dvec3(std::abs(normal.y) < 0.9 ? kUp : kForward), normal))),
      v(glm::cross(normal, u)) {}

Indices FillSection(std::span<const Vec3> ends, const SectionAxes& axes, double noise,
                    const ShellOfPoint& shellOf) {
  const Grid grid = Project(ends, axes, noise);
  const Indices points = Weld(ends);
  std::vector<Segment> segments;
  segments.reserve(points.size() / 2);
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) segments.push_back({points[i], points[i + 1]});

  Indices section;
  for (const Polygon& polygon : JoinHoles(grid, TraceOutlines(grid, std::move(segments)), shellOf)) {
    Indices triangles = ClipEars(grid, polygon.outline);
    FlipAwaySlivers(grid, triangles);
    // Reversing the whole list turns each triple round too: (a, b, c) becomes (c, b, a).
    if (polygon.reversed) std::ranges::reverse(triangles);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      if (a != b && b != c && c != a) section.insert(section.end(), {a, b, c});
    }
  }
  return section;
}

}  // namespace kitbloom
