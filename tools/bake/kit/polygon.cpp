/*
 * Measures, cleans and triangulates closed outlines. FillOutline takes the winding from
 * SignedArea, so it accepts outlines that run either way. Its triangles name points by their place
 * in the outline it was given, so that list must keep its order for as long as they are used.
 */
#include "bake/kit/polygon.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace kitbloom {

float SignedArea(const Outline& outline) {
  float twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i)
    twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

Outline WithoutRepeats(const Outline& outline) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; };
  Outline points = outline;
  // std::unique compares neighbours only; the loop below also compares the last point with the
  // first.
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  while (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  if (points.size() < 3) throw std::runtime_error("an outline needs three different points or more");
  return points;
}

std::vector<std::array<int, 3>> FillOutline(const Outline& outline) {
  const float side = SignedArea(outline) > 0 ? 1 : -1;
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);

  const auto earAt = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  // An ear is free if its corner is convex and no other remaining point lies in it or on its edge.
  // Points at the very place of a corner are passed over.
  const auto isFree = [&](Vec2 a, Vec2 b, Vec2 c) {
    constexpr float kSlack = 1e-7f;
    return side * Cross(b - a, c - b) > kSlack && std::ranges::none_of(left, [&](int other) {
             const Vec2 p = outline[other];
             return p != a && p != b && p != c && side * Cross(b - a, p - a) > -kSlack &&
                    side * Cross(c - b, p - b) > -kSlack && side * Cross(a - c, p - c) > -kSlack;
           });
  };

  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    // If no ear is free, 0 stands and that corner is clipped all the same. Each round thus removes
    // a point, the loop ends, and 5 points give 3 triangles.
    std::size_t best = 0;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < left.size(); ++i) {
      const auto [a, b, c] = earAt(i);
      const float length = glm::distance(outline[a], outline[c]);
      if (length < shortest && isFree(outline[a], outline[b], outline[c])) {
        best = i;
        shortest = length;
      }
    }
    triangles.push_back(earAt(best));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return triangles;
}

}  // namespace kitbloom
