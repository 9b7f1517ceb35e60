// Keeps frames to a steady beat.
#pragma once

#include <algorithm>

namespace kitbloom {

class FramePacer {
 public:
  /// Called at the end of each frame: the seconds to sleep before the next. A sleep that overran is made up
  /// for, but frames that were missed are not.
  double Rest(double now, double period) {
    due_ = std::max(due_ + period, now);
    return due_ - now;
  }

 private:
  /// When the running frame was due to start.
  double due_ = 0;
};

}  // namespace kitbloom
