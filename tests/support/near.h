// Matchers for vectors and rotations that are equal but for rounding.
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/math.h"

namespace glm {

template <length_t N, class T, qualifier Q>
void PrintTo(const vec<N, T, Q>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ')';
}

inline void PrintTo(const quat& rotation, std::ostream* out) {
  PrintTo(kitbloom::ToEuler(rotation), out);
}

}  // namespace glm

namespace kitbloom {

MATCHER_P(IsNear, expected, "") {
  return glm::distance(arg, expected) < 1e-3f;
}

MATCHER_P(IsTurnedLike, expected, "") {
  return AngleBetween(arg, expected) < 0.05f;
}

}  // namespace kitbloom
