// Fitting the game's picture, whose shape is fixed, into a window of any shape.
#pragma once

#include "engine/math/math.h"

namespace kitbloom {

/// The largest picture between 9:16 and 9:21 that `surface` has room for.
Size PictureSizeFor(Size surface);
/// Where `picture` stands once it is scaled to fit `surface` and centred, in whole pixels of the surface.
Rect Letterbox(Size picture, Size surface);

}  // namespace kitbloom
