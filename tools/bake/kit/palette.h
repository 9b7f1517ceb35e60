// The toy box's colours. Any other is Hex(0xRRGGBB), and Mix(a, b, t) blends two.
#pragma once

#include "engine/math/color.h"

namespace kitbloom {

constexpr Color Hex(std::uint32_t rgb) {
  return Color::Hex(rgb);
}

constexpr Color Lighter(Color color, float amount = 0.2f) {
  return Mix(color, Hex(0xFFFBF0), amount);
}

/// Towards a warm violet, which stays livelier than black.
constexpr Color Darker(Color color, float amount = 0.2f) {
  return Mix(color, color * Hex(0x48304C), amount);
}

constexpr Color kSnow = Hex(0xFBFAF7), kCream = Hex(0xFFF1D6), kSand = Hex(0xF0D49A), kStone = Hex(0xCFC6BC);
constexpr Color kSteel = Hex(0xB4BFCC), kSlate = Hex(0x6F7891), kInk = Hex(0x3B2F4A);
constexpr Color kRed = Hex(0xEB3B36), kCoral = Hex(0xFF6B5E), kPink = Hex(0xFF9DB8), kBrick = Hex(0xCF6246);
constexpr Color kOrange = Hex(0xFF9229), kSun = Hex(0xFFC53D), kLemon = Hex(0xFFE45E);
constexpr Color kLime = Hex(0xB5E05A), kGrass = Hex(0x8BD457), kLeaf = Hex(0x4DB548), kPine = Hex(0x23894F);
constexpr Color kMint = Hex(0x9DE8CB), kTeal = Hex(0x1FB5A3), kGlass = Hex(0xA9DDF7), kSky = Hex(0x5BB8F5);
constexpr Color kBlue = Hex(0x3579E0), kNavy = Hex(0x2C3F87), kViolet = Hex(0x8B6CF0), kPlum = Hex(0x7B3A8F);
constexpr Color kCrust = Hex(0xEBA24C), kWood = Hex(0xCF9256), kSoil = Hex(0xA96C42), kBark = Hex(0x85522F);
constexpr Color kCocoa = Hex(0x5E3421);

}  // namespace kitbloom
