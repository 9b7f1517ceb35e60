#include "engine/geometry/section/edge_flips.h"

#include <algorithm>
#include <bit>

namespace kitbloom {
namespace {

// Edge e runs from triangles[e] to triangles[Next(e)].

constexpr std::uint32_t kBorder = ~0u;
/// How far below zero the cotangents of the two angles that face an edge must add up. Delaunay's rule has 0,
/// and would flip on and on among the points of a circle.
constexpr double kClearGain = 2;
/// Ends the work early on a polygon that would need quadratically many.
constexpr std::size_t kMaxFlipsPerEdge = 8;

std::uint32_t Next(std::uint32_t edge) {
  return edge % 3 == 2 ? edge - 2 : edge + 1;
}

/// For each edge, one that runs the other way, or kBorder.
Indices FindTwins(const Indices& triangles) {
  Indices twins(triangles.size(), kBorder);
  Indices table(std::bit_ceil(2 * triangles.size()), kBorder);
  const std::size_t mask = table.size() - 1;
  for (std::uint32_t edge = 0; edge < triangles.size(); ++edge) {
    const std::uint64_t from = triangles[edge], to = triangles[Next(edge)];
    const auto isTwin = [&](std::uint32_t other) {
      return triangles[other] == to && triangles[Next(other)] == from && twins[other] == kBorder;
    };
    std::size_t slot = ((std::min(from, to) << 20 ^ std::max(from, to)) * 0x9e3779b97f4a7c15 >> 32) & mask;
    while (table[slot] != kBorder && !isTwin(table[slot])) slot = (slot + 1) & mask;
    if (table[slot] == kBorder) {
      table[slot] = edge;
    } else {
      twins[edge] = table[slot];
      twins[table[slot]] = edge;
    }
  }
  return twins;
}

/// Of the edge from `a` to `b`, between the triangles that end in `left` and `right`.
bool GainsByFlip(GridPoint a, GridPoint b, GridPoint left, GridPoint right) {
  if (Turn(left, a, right) <= 0 || Turn(right, b, left) <= 0) return false;
  const auto leftArea = static_cast<double>(Turn(a, b, left)),
             rightArea = static_cast<double>(Turn(b, a, right));
  if (leftArea <= 0 || rightArea <= 0) return true;
  const double cotangents = static_cast<double>(Dot(a - left, b - left)) / leftArea +
                            static_cast<double>(Dot(a - right, b - right)) / rightArea;
  return cotangents < -kClearGain;
}

}  // namespace

void FlipAwaySlivers(const Grid& grid, Indices& triangles) {
  Indices twins = FindTwins(triangles);
  const auto pair = [&](std::uint32_t edge, std::uint32_t twin) {
    twins[edge] = twin;
    if (twin != kBorder) twins[twin] = edge;
  };
  Indices waiting;
  for (std::uint32_t edge = 0; edge < twins.size(); ++edge) {
    if (twins[edge] < edge) waiting.push_back(edge);
  }

  for (std::size_t flipsLeft = kMaxFlipsPerEdge * twins.size(); !waiting.empty() && flipsLeft > 0;) {
    const std::uint32_t edge = waiting.back(), twin = twins[edge];
    waiting.pop_back();
    if (twin == kBorder) continue;
    const std::uint32_t left = triangles[Next(Next(edge))], right = triangles[Next(Next(twin))];
    if (!GainsByFlip(grid[triangles[edge]], grid[triangles[twin]], grid[left], grid[right])) continue;

    const std::uint32_t beyondLeft = twins[Next(edge)], beyondRight = twins[Next(twin)];
    triangles[Next(edge)] = right;
    triangles[Next(twin)] = left;
    pair(edge, beyondRight);
    pair(twin, beyondLeft);
    pair(Next(edge), Next(twin));
    waiting.insert(waiting.end(), {edge, twin, Next(Next(edge)), Next(Next(twin))});
    --flipsLeft;
  }
}

}  // namespace kitbloom
