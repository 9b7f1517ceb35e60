// Drawing something simple, and checking the pixels that come of it.
#pragma once

#include <cstdlib>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/draw/draw_list.h"

namespace kitbloom {

inline void PrintTo(Color32 c, std::ostream* out) {
  *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

inline void PrintTo(Color color, std::ostream* out) {
  PrintTo(color.Packed(), out);
}

/// A pixel is that Color, but for rounding.
MATCHER_P(Shows, color, "") {
  const Color32 c = color.Packed();
  return std::abs(arg.r - c.r) <= 3 && std::abs(arg.g - c.g) <= 3 && std::abs(arg.b - c.b) <= 3 &&
         std::abs(arg.a - c.a) <= 3;
}

/// A batch of one quad, at the end of one of a list's runs of batches.
inline void AddQuad(std::vector<UiBatch>& layer, const Rect& area, Color color,
                    SharedTexture texture = nullptr, float z = 0) {
  UiBatch& batch = layer.emplace_back(UiBatch{std::move(texture)});
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    batch.vertices.push_back(
        {Vec3(area.min + area.Extent() * corner, z), {corner.x, 1 - corner.y}, color.Packed()});
  }
}

}  // namespace kitbloom
