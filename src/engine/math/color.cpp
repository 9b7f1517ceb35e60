/*
 * Moves colours between sRGB and linear light by the two-part sRGB curve, which leaves alpha
 * alone, and rounds channels to bytes.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <cmath>

namespace kitbloom {
namespace {

float Decode(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Encode(float light) {
  return light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f;
}

std::uint8_t ToByte(float channel) {
  // The half makes the truncating cast round, so 0.5 gives 128. Clamping comes first because
  // casting a float outside the byte's range is undefined.
  return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5f, 0.f, 255.f));
}

}  // namespace

Color Color::FromLinear(Vec3 light, float alpha) {
  return {Encode(light.r), Encode(light.g), Encode(light.b), alpha};
}

Color32 Color::Packed() const {
  return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Vec3 Color::Linear() const {
  return {Decode(r), Decode(g), Decode(b)};
}

}  // namespace kitbloom
