// Smooth curves through points, sampled no more finely than the eye needs.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kitbloom {

/// Passes through every knot; w is carried along, and counts as a length. A knot given twice is a corner.
std::vector<Vec4> Spline(const std::vector<Vec4>& knots, bool closed);

/// A smooth blend of evenly spaced values that never overshoots them, for t from 0 to 1.
float Blend(const std::vector<float>& values, float t);

}  // namespace kitbloom
