// A section is worked out in its plane, on a grid of whole numbers far finer than a float, so that "left of
// this line" is exact and no two tests contradict each other.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace kitbloom {

/// The largest coordinate, which leaves room for the products below.
inline constexpr std::int64_t kGridSize = 1 << 29;

struct GridPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;

  GridPoint operator-(GridPoint other) const { return {x - other.x, y - other.y}; }
  bool operator==(const GridPoint&) const = default;
};

inline std::int64_t Dot(GridPoint a, GridPoint b) {
  return a.x * b.x + a.y * b.y;
}

inline std::int64_t Cross(GridPoint a, GridPoint b) {
  return a.x * b.y - a.y * b.x;
}

inline double Length(GridPoint v) {
  return std::sqrt(static_cast<double>(Dot(v, v)));
}

/// Twice the triangle's area: positive when it runs anticlockwise, so that `c` is left of the way from `a` to
/// `b`.
inline std::int64_t Turn(GridPoint a, GridPoint b, GridPoint c) {
  return Cross(b - a, c - a);
}

/// Whether the way from `corner` to `target` starts on the left of the path through `before`, `corner`,
/// `after`.
inline bool StartsInside(GridPoint before, GridPoint corner, GridPoint after, GridPoint target) {
  const bool leftOfFirst = Turn(before, corner, target) > 0;
  const bool leftOfSecond = Turn(corner, after, target) > 0;
  return Turn(before, corner, after) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

struct GridBox {
  GridPoint min{kGridSize, kGridSize};
  GridPoint max{0, 0};

  void Enclose(GridPoint p) {
    min = {p.x < min.x ? p.x : min.x, p.y < min.y ? p.y : min.y};
    max = {p.x > max.x ? p.x : max.x, p.y > max.y ? p.y : max.y};
  }
  bool Contains(GridPoint p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const GridBox&) const = default;
};

/// The points of one section. Everything else refers to them by index.
struct Grid {
  std::vector<GridPoint> points;
  /// How far rounding may have moved a point, in grid units.
  double noise = 0;

  GridPoint operator[](std::uint32_t index) const { return points[index]; }
};

/// A closed path with the solid on its left: anticlockwise round a region, clockwise round a hole.
using Outline = std::vector<std::uint32_t>;

}  // namespace kitbloom
