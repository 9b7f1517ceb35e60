// Waiting for something that happens outside the test's thread.
#pragma once

#include <unistd.h>

namespace kitbloom {

/// Asks `condition` every millisecond until it holds. False when it still doesn't after half a minute.
template <class Condition>
bool Eventually(Condition&& condition) {
  for (int waited = 0; waited < 30'000; ++waited) {
    if (condition()) return true;
    usleep(1000);
  }
  return false;
}

}  // namespace kitbloom
