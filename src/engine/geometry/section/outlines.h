// Strings the loose edges of a section into outlines.
#pragma once

#include "engine/geometry/section/grid.h"

namespace kitbloom {

/// Has the solid on its left.
struct Segment {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

/// Opposite segments cancel. When as many leave each point as reach it, as with closed shells, every other
/// segment is used once. Otherwise gaps of a rounding error are closed, and paths that stay open are dropped.
/// Where paths meet, each takes the sharpest left turn, so regions that only touch stay apart.
std::vector<Outline> TraceOutlines(const Grid& grid, std::vector<Segment> segments);

}  // namespace kitbloom
