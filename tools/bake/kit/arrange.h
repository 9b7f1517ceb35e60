// Putting details on a surface. A detail is modelled at the origin, standing up, and placed with At(spot).
#pragma once

#include "bake/kit/shape.h"

namespace kitbloom {

/// Where a ray first meets the surface. Throws when it misses.
Spot Hit(const Shape& surface, Vec3 from, Vec3 direction);
/// The surface as seen from above at (x, z), and from the front at (x, y).
Spot HitTop(const Shape& surface, float x, float z);
Spot HitFront(const Shape& surface, float x, float y);

/// `count` spots spread evenly but not regularly over the part of the surface that lies in `region` (all of
/// it, if that is empty). Pass one shell, or spots are wasted inside the others.
std::vector<Spot> Spots(const Shape& surface, int count, const Region& region = {}, int seed = 0);

/// Copies of `detail` on such spots, each spun at random about its own up. The surface is not included.
Shape Scatter(const Shape& detail, const Shape& surface, int count, const Region& region = {}, int seed = 0);

/// The group of `make(0)` to `make(count - 1)`.
Shape Repeat(int count, const std::function<Shape(int)>& make);

}  // namespace kitbloom
