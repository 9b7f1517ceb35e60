// Pixels in memory.
#pragma once

#include <vector>

#include "engine/math/color.h"

namespace kitbloom {

/// sRGB with straight alpha, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Picture() = default;
  explicit Picture(Size size, Color32 fill = {})
      : width(size.x), height(size.y), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

  Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Picture&) const = default;
};

}  // namespace kitbloom
