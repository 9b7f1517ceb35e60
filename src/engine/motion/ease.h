// Ease curves: how far a motion has come, from 0 to 1, at each fraction of its time.
#pragma once

namespace kitbloom {

/// Any function with f(0) = 0 and f(1) = 1; it may overshoot in between.
using Ease = float (*)(float time);

namespace ease {

constexpr float Linear(float t) {
  return t;
}

constexpr float In(float t) {
  return t * t;
}

constexpr float Out(float t) {
  return t * (2 - t);
}

constexpr float InOut(float t) {
  return t * t * (3 - 2 * t);
}

/// Starts fast and runs out long, like a spun wheel.
constexpr float OutCubic(float t) {
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

/// Goes a tenth too far and settles back.
constexpr float OutBack(float t) {
  return 1 + (t - 1) * (t - 1) * (2.70158f * (t - 1) + 1.70158f);
}

}  // namespace ease
}  // namespace kitbloom
