// The two times of a frame, in seconds. Both stand still within the frame.
#pragma once

#include <cstdint>

namespace kitbloom {

struct Time {
  /// Counts from 1.
  std::uint64_t frame = 0;
  double real = 0;
  double game = 0;
  /// The steps since the last frame; a long stall counts as a short one.
  float realDelta = 0;
  float delta = 0;
  /// Seconds of game time to a real second; 0 pauses the game.
  float scale = 1;
};

/// Whether `now` has reached `due`, forgiving the rounding in a sum of frame steps.
constexpr bool HasCome(double now, double due) {
  return now >= due - 1e-5;
}

}  // namespace kitbloom
