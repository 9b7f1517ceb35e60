// Rids a filled polygon of needless slivers. A flat face leaves a row of points in a section, and a triangle
// of three of them faces wherever rounding takes it, and hands the next cut a knot. Flipping the edge between
// two triangles, as for a Delaunay triangulation but only where it clearly helps, removes those.
#pragma once

#include "engine/geometry/mesh.h"
#include "engine/geometry/section/grid.h"

namespace kitbloom {

/// The triangles keep their number and their border.
void FlipAwaySlivers(const Grid& grid, Indices& triangles);

}  // namespace kitbloom
