// The finger as the play modes see it: in the scene, over the model.
#pragma once

#include "engine/math/math.h"

namespace kitbloom {

/// The point of the camera's plane under the pointer.
Vec3 PointerInScene();
/// Whether the pointer is over the area in which a swipe turns the model, and no control or popup is in the
/// way.
bool IsPointerOverModel();

}  // namespace kitbloom
