/*
 * Computes the size of the game's picture and its place in a surface, rounding to whole pixels.
 */
#include "host/window/letterbox.h"

#include <algorithm>

namespace kitbloom {

Size PictureSizeFor(Size surface) {
  // A surface of 1920 by 1080 gives 607 by 1080, and one of 1080 by 2640 gives 1080 by 2520. The
  // lower bounds keep Letterbox from dividing by zero.
  const int width = std::max(1, std::min(surface.x, surface.y * 9 / 16));
  return {width, std::max(2, std::min(surface.y, width * 21 / 9))};
}

Rect Letterbox(Size picture, Size surface) {
  const Vec2 room = Vec2(surface) / Vec2(picture);
  const Vec2 extent = glm::max(glm::round(Vec2(picture) * std::min(room.x, room.y)), 1.f);
  const Vec2 corner = glm::floor((Vec2(surface) - extent) / 2.f);
  return {corner, corner + extent};
}

}  // namespace kitbloom
