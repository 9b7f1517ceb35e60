#include "engine/geometry/section/holes.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace kitbloom {
namespace {

/// How many of a hole's points are tried against an outline.
constexpr std::size_t kSamples = 8;

struct Shape {
  Outline outline;
  GridBox box;
  /// Negative for a hole.
  double area = 0;
  double perimeter = 0;
  std::vector<const Shape*> holes;
};

Shape Measure(const Grid& grid, Outline outline) {
  Shape shape{std::move(outline)};
  GridPoint before = grid[shape.outline.back()];
  for (const std::uint32_t point : shape.outline) {
    shape.box.Enclose(grid[point]);
    shape.area += static_cast<double>(Turn(grid[shape.outline[0]], before, grid[point])) / 2;
    shape.perimeter += Length(grid[point] - before);
    before = grid[point];
  }
  return shape;
}

bool Surrounds(const Grid& grid, const Outline& outline, GridPoint p) {
  int winding = 0;
  GridPoint a = grid[outline.back()];
  for (const std::uint32_t point : outline) {
    const GridPoint b = grid[point];
    if (a.y <= p.y && p.y < b.y && Turn(a, b, p) >= 0) ++winding;
    if (b.y <= p.y && p.y < a.y && Turn(a, b, p) < 0) --winding;
    a = b;
  }
  return winding > 0;
}

/// Null when nothing surrounds the hole.
Shape* FindOwner(const Grid& grid, const Shape& hole, std::vector<Shape>& shapes,
                 const ShellOfPoint& shellOf) {
  struct Candidate {
    Shape* shape;
    std::size_t samplesOutside;
  };
  std::vector<Candidate> candidates;
  for (Shape& shape : shapes) {
    if (shape.area < -hole.area || !shape.box.Contains(hole.box.min) || !shape.box.Contains(hole.box.max))
      continue;
    std::size_t outside = 0;
    for (std::size_t i = 0; i < kSamples; ++i) {
      outside += !Surrounds(grid, shape.outline, grid[hole.outline[i * hole.outline.size() / kSamples]]);
    }
    if (outside <= kSamples / 2) candidates.push_back({&shape, outside});
  }
  if (candidates.size() < 2) return candidates.empty() ? nullptr : candidates[0].shape;
  const auto rank = [&](const Candidate& candidate) {
    const bool foreign = shellOf(candidate.shape->outline[0]) != shellOf(hole.outline[0]);
    // A shell that is there twice has the same hole twice, and each copy of its outline takes one.
    const bool hasTwin =
        std::ranges::any_of(candidate.shape->holes, [&](auto* own) { return own->box == hole.box; });
    return std::tuple(foreign, hasTwin, candidate.samplesOutside, candidate.shape->area);
  };
  return std::ranges::min(candidates, {}, rank).shape;
}

/// The place in `outline` of a corner that can be seen from `eye`, a point inside it. A ray to the right
/// meets an edge; of the corners that might hide that edge's far end, the one nearest the ray is hidden by
/// none.
std::size_t FindVisibleCorner(const Grid& grid, const Outline& outline, GridPoint eye) {
  const std::size_t count = outline.size();
  const auto at = [&](std::size_t i) { return grid[outline[i < count ? i : i - count]]; };
  std::size_t edge = 0;
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < count; ++i) {
    const GridPoint a = at(i), b = at(i + 1);
    if (a.y > eye.y || b.y < eye.y || a.y == b.y) continue;
    const double distance = static_cast<double>(Turn(a, b, eye)) / static_cast<double>(b.y - a.y);
    if (distance >= 0 && distance < nearest) std::tie(nearest, edge) = std::pair(distance, i);
  }

  const GridPoint low = at(edge), high = at(edge + 1);
  const bool takeLow = low.y == eye.y || (high.y != eye.y && low.x > high.x);
  const std::int64_t upward = takeLow ? -1 : 1;
  std::size_t best = takeLow ? edge : (edge + 1) % count;
  for (std::size_t i = 0; i < count; ++i) {
    const GridPoint p = at(i), toP = p - eye, toBest = at(best) - eye;
    if (toP.x < 0 || toP.y * upward < 0 || Turn(low, high, p) < 0) continue;
    const std::int64_t nearerRay = Cross(toP, toBest) * upward;
    const bool isBetter = nearerRay > 0 || (nearerRay == 0 && Dot(toP, toP) <= Dot(toBest, toBest));
    // The end of an earlier slit stands in the outline twice, and only one of the two faces the eye.
    if (isBetter && StartsInside(at(i + count - 1), p, at(i + 1), eye)) best = i;
  }
  return best;
}

/// Going from right to left, no hole that is still loose can be in the way of a slit.
Outline WithSlits(const Grid& grid, Shape& shape) {
  std::ranges::stable_sort(shape.holes, std::greater(), [](const Shape* hole) { return hole->box.max.x; });
  Outline outline = std::move(shape.outline);
  for (const Shape* hole : shape.holes) {
    Outline detour = hole->outline;
    std::ranges::rotate(detour,
                        std::ranges::max_element(detour, {}, [&](auto point) { return grid[point].x; }));
    const std::size_t corner = FindVisibleCorner(grid, outline, grid[detour[0]]);
    detour.insert(detour.end(), {detour[0], outline[corner]});
    outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(corner) + 1, detour.begin(), detour.end());
  }
  return outline;
}

}  // namespace

std::vector<Polygon> JoinHoles(const Grid& grid, std::vector<Outline> outlines, const ShellOfPoint& shellOf) {
  std::vector<Shape> regions, holes;
  for (Outline& outline : outlines) {
    Shape shape = Measure(grid, std::move(outline));
    // An outline no wider than the noise has no inside to speak of, whichever way it runs.
    const bool isHole = shape.area < -shape.perimeter * grid.noise / 2;
    (isHole ? holes : regions).push_back(std::move(shape));
  }

  std::vector<Polygon> polygons;
  for (const Shape& hole : holes) {
    if (Shape* owner = FindOwner(grid, hole, regions, shellOf)) {
      owner->holes.push_back(&hole);
    } else {
      polygons.push_back({Outline(hole.outline.rbegin(), hole.outline.rend()), true});
    }
  }
  for (Shape& region : regions) polygons.push_back({WithSlits(grid, region)});
  return polygons;
}

}  // namespace kitbloom
