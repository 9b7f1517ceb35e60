// Colours as a designer writes them: sRGB, with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace kitbloom {

/// Eight bits a channel, as pictures and vertices store them.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;
};

/// Each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color From(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static Color FromLinear(Vec3 light, float alpha = 1);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color32 Packed() const;
  /// The colour as amounts of light, which is what shading adds and multiplies.
  Vec3 Linear() const;
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

constexpr Color operator*(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace kitbloom
