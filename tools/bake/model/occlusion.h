// Soft shadows in the creases, baked into the colours.
//
// A point is as dark as the space in front of it is solid, judged at a few distances from ever coarser grids.
// Unlike rays, that has no noise and needs no care where shells overlap; the price is that a very thin shell
// casts hardly any shade.
#pragma once

#include "bake/kit/shape.h"

namespace kitbloom {

/// The shape is in scene units. Faces too large to carry their shade are divided, the worst first, adding no
/// more than `spareFaces`.
Shape WithOcclusion(Shape shape, std::size_t spareFaces);

}  // namespace kitbloom
