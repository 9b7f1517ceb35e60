/*
 * Provides the angles, blends, repeatable random numbers and curve fineness that the modelling
 * code shares. Vary and Noise both hash their input with Scramble instead of drawing from a
 * generator. Detail sets a factor for its thread while it lives, and Segments reads it through
 * Tolerance.
 */
#include "bake/kit/numbers.h"

#include <algorithm>
#include <cmath>

namespace kitbloom {
namespace {

constexpr float kTolerance = 0.004f;

// One for each thread, so that recipes built side by side don't coarsen each other's curves. A new
// thread starts at 1, whatever its creator has set.
thread_local float detailFactor = 1;

/// In [0, 1].
float Scramble(std::uint32_t bits) {
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  // Keeps the upper 24 bits, which a float holds exactly, so the largest value is 1 itself. An
  // input of 0 gives 0, which is why callers add or multiply in a constant.
  return static_cast<float>((bits ^ bits >> 16) >> 8) / 0xffffff;
}

}  // namespace

float Sin(float degrees) {
  return std::sin(glm::radians(degrees));
}

float Cos(float degrees) {
  return std::cos(glm::radians(degrees));
}

float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

float Ramp(float from, float to, float value) {
  // Without a width there is nothing to divide by, and the ramp becomes a step.
  if (from == to) return value < from ? 0 : 1;
  // With `from` the greater, both differences change sign: Ramp(10, 0, 7.5) has t = 0.25 and
  // returns about 0.16.
  const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

Vec3 Around(float degrees, float radius, float y) {
  return {-Sin(degrees) * radius, y, -Cos(degrees) * radius};
}

float Bearing(Vec3 point) {
  return WrapAngle(glm::degrees(std::atan2(-point.x, -point.z)));
}

float Radial(Vec3 point) {
  return std::hypot(point.x, point.z);
}

float Vary(int seed, float from, float to) {
  return Lerp(from, to, Scramble(static_cast<std::uint32_t>(seed) + 0x9e3779b9u));
}

float Noise(Vec3 point, int seed) {
  const Vec3 cell = glm::floor(point);
  // Eased weights are flat at the cell borders, so no crease shows there.
  const Vec3 blend = glm::smoothstep(kZero, kOne, point - cell);
  float sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
    // Goes through int, because a negative float has no defined conversion to unsigned.
    const glm::uvec3 at(glm::ivec3(cell + side));
    const Vec3 weight = glm::mix(kOne - blend, blend, side);
    sum += weight.x * weight.y * weight.z *
           Scramble(at.x * 73856093u + at.y * 19349663u + at.z * 83492791u + (seed + 1) * 2654435761u);
  }
  return sum * 2 - 1;
}

Vec3 operator*(Vec3 v, double factor) {
  return v * static_cast<float>(factor);
}

Vec2 operator*(Vec2 v, double factor) {
  return v * static_cast<float>(factor);
}

// Factors multiply when nested: 0.5 within 0.5 gives 0.25. Each restores what it found, so they
// must end in the reverse order, on the thread that made them.
Detail::Detail(float factor) : outer_(detailFactor) {
  detailFactor *= factor;
}

Detail::~Detail() {
  detailFactor = outer_;
}

float Detail::Tolerance() {
  // The gap between a chord and its arc shrinks with the square of the number of segments, so half
  // the segments means four times the tolerance.
  return kTolerance / (detailFactor * detailFactor);
}

int Detail::Segments(float radius, float degrees) {
  // From a gap of about radius * pi² / (2 * n²). A radius of 1 gives 35.1, rounded to 36 for the
  // circle and so 9 for a quarter.
  const float ideal = kPi * std::sqrt(std::abs(radius) / (2 * Tolerance()));
  const int circle = 4 * std::max(2, RoundToInt(ideal / 4));
  // The 0.01 keeps a rounding error from turning 9 segments into 10.
  return std::max(1, static_cast<int>(std::ceil(circle * std::abs(degrees) / 360 - 0.01f)));
}

}  // namespace kitbloom
