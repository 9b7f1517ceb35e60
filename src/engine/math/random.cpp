/*
 * Draws 32-bit numbers from a 64-bit counter and shapes them into integers, floats and points in a
 * ball. Each draw moves the same counter on, so the order of calls decides what each one gets.
 */
#include "engine/math/random.h"

namespace kitbloom {

// A counter passed through a mixing function: every seed, zero included, gives a good sequence.
std::uint32_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::Range(int from, int until) {
  if (until <= from) return from;
  // The difference is taken in 64 bits, as two ints can lie further apart than an int can hold.
  const auto span = static_cast<std::uint64_t>(std::int64_t{until} - from);
  // Scales by the high half of the product: a draw of 0x80000000 over a span of 10 gives 5.
  return static_cast<int>(from + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Between(float from, float to) {
  // A float holds 24 bits exactly, so both ends can be reached.
  constexpr float kSteps = (1 << 24) - 1;
  return from + (to - from) * (static_cast<float>(Next() >> 8) / kSteps);
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
    // Points in the cube's corners are drawn again, which keeps the ball evenly filled and makes
    // the number of draws vary.
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace kitbloom
