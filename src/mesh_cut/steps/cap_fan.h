// The kit's cap: a fan round the centre of an outline. That is right for any outline whose centre sees all of
// it. It covers the opening of a hollow section, and spills over the edge of a strongly concave one.
#pragma once

#include <vector>

#include "mesh_cut/containers/cut_records.h"

namespace kitbloom {

/// The loop's points by their angle about its centre, so that a fan over them faces against `normal`. Points
/// at one angle keep their order.
std::vector<Vec3> SortedRing(const IntersectionLoop& loop, Vec3 normal);

/// The fan over the `ringSize` vertices from `first` on, and the centre that follows them. The `top` side's
/// fan runs with the ring, and the other side's against it.
void AppendFan(Indices& triangles, std::size_t first, std::size_t ringSize, bool top);

}  // namespace kitbloom
