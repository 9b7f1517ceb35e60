// Lines that a developer draws over the scene to see what is going on.
#pragma once

#include "engine/math/color.h"

namespace kitbloom {

/// Between two points of the current World's scene. It shows for `seconds` of game time, and for one frame at
/// least.
void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds = 0);

}  // namespace kitbloom
