// How far a finger has moved, in the units that rectangles are placed in.
#pragma once

#include "engine/scene/world.h"

namespace kitbloom {

/// From one screen position to another, in canvas units: a pixel is one only on a screen 1080 wide.
inline Vec2 CanvasTravel(Vec2 from, Vec2 to) {
  const Camera& camera = World::Current().GetCamera();
  return (to - from) * camera.CanvasSize() / Vec2(camera.ScreenSize());
}

}  // namespace kitbloom
