// What the kit needs to know of a closed outline, and how it fills one.
#pragma once

#include <array>

#include "bake/kit/outline.h"

namespace kitbloom {

inline float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// Positive for an outline that runs anticlockwise.
float SignedArea(const Outline& outline);
/// Leaves out each point that lies on the one before. Throws when fewer than three remain.
Outline WithoutRepeats(const Outline& outline);

/// Triangles that run as the outline does. The shortest ear goes first, which avoids the slivers of a fan.
/// Every edge is used once even if the outline crosses itself, so a shell closed with them is always closed.
std::vector<std::array<int, 3>> FillOutline(const Outline& outline);

}  // namespace kitbloom
