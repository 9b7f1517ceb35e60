// The one way in which the kit makes a shell: a skin stretched over a row of rings.
#pragma once

#include "bake/kit/outline.h"
#include "bake/kit/shape.h"

namespace kitbloom {

enum class SkinEnds {
  /// The first and the last ring, which must be flat, are filled.
  Capped,
  /// The last ring is joined to the first.
  Joined,
};

/// The rings are closed loops of equally many points. Points that coincide become one, so a ring may shrink
/// to a pole. The shell faces outwards whichever way they run. Shading is smooth across the small bends of a
/// sampled curve and creased at real corners, and a wide face stays flat beside a narrow bevel.
Shape Skin(const std::vector<Path>& rings, SkinEnds ends = SkinEnds::Capped);

}  // namespace kitbloom
