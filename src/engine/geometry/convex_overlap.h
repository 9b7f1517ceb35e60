// Whether two convex shapes share a point, by the method of Gilbert, Johnson and Keerthi: they do if their
// difference holds the origin, which a tetrahedron of its points closes in on. It needs to know nothing of a
// shape but its furthest point in any direction. Shapes that only just touch may go either way.
#pragma once

#include <functional>

#include "engine/math/math.h"

namespace kitbloom {

using FurthestPoint = std::function<Vec3(Vec3 direction)>;

bool ConvexShapesOverlap(const FurthestPoint& first, const FurthestPoint& second);

}  // namespace kitbloom
