// A small random generator whose sequence for a seed is the same on every machine, so a seed replays a run.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/math.h"

namespace kitbloom {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// In [from, until); `from` when that range is empty.
  int Range(int from, int until);
  /// In [from, to].
  float Between(float from, float to);
  Vec3 InsideUnitSphere();

  /// One of `items`. Throws when there are none.
  template <class Items>
  const auto& Pick(const Items& items) {
    if (std::empty(items)) throw std::out_of_range("nothing to pick from");
    return std::data(items)[Range(0, static_cast<int>(std::size(items)))];
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

}  // namespace kitbloom
