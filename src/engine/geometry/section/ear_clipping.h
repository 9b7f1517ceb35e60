// Fills a polygon with triangles by cutting off one corner after another, the shortest cut first. A sweep
// would bound the time better, but needs a polygon that never crosses itself, and rounding doesn't grant
// that. This always ends, and its triangles always have exactly the outline for their border, so the mesh
// stays closed.
#pragma once

#include "engine/geometry/mesh.h"
#include "engine/geometry/section/grid.h"

namespace kitbloom {

/// `outline` runs anticlockwise, and may touch itself. Unless it crosses itself, the triangles run
/// anticlockwise and don't overlap.
Indices ClipEars(const Grid& grid, const Outline& outline);

}  // namespace kitbloom
