// The device's two notions of time.
#pragma once

#include "engine/device/date_time.h"

namespace kitbloom {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Real seconds since some moment; never goes back.
  virtual double Seconds() const = 0;
  /// The local calendar, which the player may set to anything.
  virtual DateTime Now() const = 0;
};

}  // namespace kitbloom
