// The game's look as constants: a toy box, warm, round and uncluttered. Lengths are canvas units.
#pragma once

#include "engine/math/color.h"
#include "engine/ui/text.h"

namespace kitbloom {

namespace palette {

inline constexpr Color kCream = Color::Hex(0xFFF6E9);
inline constexpr Color kInk = Color::Hex(0x3B2F4A);
/// Closes, or marks what is new.
inline constexpr Color kCoral = Color::Hex(0xFF6B5E);
/// Goes on.
inline constexpr Color kTeal = Color::Hex(0x1FB5A3);
/// A reward.
inline constexpr Color kSun = Color::Hex(0xFFC53D);
inline constexpr Color kViolet = Color::Hex(0x8B6CF0);
inline constexpr Color kSky = Color::Hex(0x5BB8F5);

/// Ink for what matters less: an idle tab, a note.
inline constexpr Color kFadedInk = Color::Hex(0x80758F);
/// The empty part of a bar, and wells sunk into cream or white.
inline constexpr Color kSand = Color::Hex(0xEFE5D6);
/// Lies over whatever a popup covers.
inline constexpr Color kDim = Color::Hex(0x2E2440, 0.62f);

}  // namespace palette

/// The colours of a slab: its top, the darker edge below it, and what is written on it.
struct Tone {
  Color face;
  Color lip;
  Color ink;
};

namespace tone {

inline constexpr Tone kPlain{kWhite, Color::Hex(0xE4DACB), palette::kInk};
inline constexpr Tone kCream{palette::kCream, Color::Hex(0xE2D3BD), palette::kInk};
inline constexpr Tone kCoral{palette::kCoral, Color::Hex(0xDB4A3F), kWhite};
inline constexpr Tone kTeal{palette::kTeal, Color::Hex(0x14907F), kWhite};
inline constexpr Tone kSun{palette::kSun, Color::Hex(0xDE9A14), palette::kInk};
inline constexpr Tone kViolet{palette::kViolet, Color::Hex(0x6A49D2), kWhite};
inline constexpr Tone kSky{palette::kSky, Color::Hex(0x3894D6), kWhite};

}  // namespace tone

/// No text is smaller than this, even when it shrinks to fit.
inline constexpr float kLeastTextSize = 34;

namespace text_style {

/// One centred line.
constexpr TextStyle Line(float size) {
  return {.size = size, .wraps = false, .leastScale = kLeastTextSize / size};
}

inline constexpr TextStyle kDisplay = Line(84);
inline constexpr TextStyle kTitle = Line(64);
inline constexpr TextStyle kButton = Line(54);
inline constexpr TextStyle kLabel = Line(46);
inline constexpr TextStyle kCaption = Line(38);
/// Sentences, which wrap.
inline constexpr TextStyle kBody{
    .size = 48, .weight = FontWeight::Bold, .leastScale = kLeastTextSize / 48, .lineSpacing = 1.35f};

constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
  style.alignment = alignment;
  return style;
}

constexpr TextStyle Wrapping(TextStyle style) {
  style.wraps = true;
  return style;
}

/// With a rim, for text that lies on a picture. On a play background, use TintedByMode.
constexpr TextStyle Outlined(TextStyle style, Color rim = kWhite) {
  style.outlineWidth = style.size / 10;
  style.outlineColor = rim;
  return style;
}

}  // namespace text_style

/// The least that a control measures to the finger, either way.
inline constexpr float kTouchSize = 112;
/// From the screen's edge to what stands at it.
inline constexpr float kScreenMargin = 36;
/// Between neighbours.
inline constexpr float kGap = 24;
/// How far a slab's lip shows below its face. Sizes of slabs include it.
inline constexpr float kLip = 12;
inline constexpr float kButtonHeight = 148;
inline constexpr Vec2 kIconButtonSize{128, 138};

inline constexpr float kCardRadius = 40;
inline constexpr float kButtonRadius = 48;
inline constexpr float kPanelRadius = 64;
/// A corner radius that makes any rectangle as round as it can be.
inline constexpr float kPill = 1000;

}  // namespace kitbloom
