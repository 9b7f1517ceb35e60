#include "engine/geometry/convex_overlap.h"

#include <vector>

namespace kitbloom {
namespace {

using Point = glm::dvec3;

/// Only round shapes that all but touch take this many.
constexpr int kMaxSteps = 64;

// Each of these keeps the corners of `simplex` that are nearest the origin, and returns the way from them to
// it; zero when they hold it. `a` is the newest corner, so the origin can't lie behind the others.

Point FromEdge(std::vector<Point>& simplex, Point a, Point b) {
  const bool besideEdge = glm::dot(b - a, a) < 0;
  simplex = besideEdge ? std::vector{b, a} : std::vector{a};
  return besideEdge ? glm::cross(glm::cross(a, b), b - a) : -a;
}

Point FromTriangle(std::vector<Point>& simplex, Point a, Point b, Point c) {
  const Point normal = glm::cross(b - a, c - a);
  const bool beyondB = glm::dot(glm::cross(b - a, normal), a) < 0;
  const bool beyondC = glm::dot(glm::cross(normal, c - a), a) < 0;
  if (beyondB || beyondC) return FromEdge(simplex, a, beyondC && glm::dot(c - a, a) < 0 ? c : b);
  simplex = {c, b, a};
  return normal * -glm::dot(normal, a);
}

Point FromTetrahedron(std::vector<Point>& simplex, Point a) {
  for (int i = 0; i < 3; ++i) {
    const Point b = simplex[i], c = simplex[(i + 1) % 3], other = simplex[(i + 2) % 3];
    const Point normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, a) * glm::dot(normal, other - a) > 0) return FromTriangle(simplex, a, b, c);
  }
  return Point(0);
}

}  // namespace

bool ConvexShapesOverlap(const FurthestPoint& first, const FurthestPoint& second) {
  const auto furthest = [&](Point way) {
    const Vec3 direction(glm::normalize(way));
    return Point(first(direction)) - Point(second(-direction));
  };
  std::vector<Point> simplex{furthest(Point(kRight))};
  Point way = -simplex[0];
  for (int step = 0; step < kMaxSteps && way != Point(0); ++step) {
    const Point newest = furthest(way);
    if (!(glm::dot(newest, way) >= 0)) return false;
    way = simplex.size() == 1   ? FromEdge(simplex, newest, simplex[0])
          : simplex.size() == 2 ? FromTriangle(simplex, newest, simplex[1], simplex[0])
                                : FromTetrahedron(simplex, newest);
  }
  return true;
}

}  // namespace kitbloom
