// A window's size as a command line gives it.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "engine/math/math.h"

namespace kitbloom {

inline constexpr char kWindowSizeHelp[] = "expected a size such as 540x960";

/// Nothing unless the text is WxH, in pixels, of a size that a window can have.
inline std::optional<Size> ParseWindowSize(const std::string& text) {
  constexpr int kSmallestSide = 180, kLargestSide = 8192;
  Size size{0};
  char rest = 0;
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  return read && size == glm::clamp(size, kSmallestSide, kLargestSide) ? std::optional(size) : std::nullopt;
}

}  // namespace kitbloom
