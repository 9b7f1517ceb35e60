// A clock that stands still until it is moved.
#pragma once

#include <cstdint>

#include "engine/device/clock.h"

namespace kitbloom {

class FakeClock final : public Clock {
 public:
  double Seconds() const override { return seconds_; }
  DateTime Now() const override {
    return calendar_.PlusSeconds(static_cast<std::int64_t>(seconds_ - calendarSetAt_));
  }

  /// Moves real time on, and the calendar with it.
  void Advance(double seconds) { seconds_ += seconds; }
  /// Sets the calendar alone, as a player can.
  void SetNow(DateTime now) {
    calendar_ = now;
    calendarSetAt_ = seconds_;
  }
  void SkipDays(int days) { SetNow(Now().PlusSeconds(days * kSecondsPerDay)); }

 private:
  double seconds_ = 0;
  DateTime calendar_{2025, 6, 10, 9, 0, 0};
  double calendarSetAt_ = 0;
};

}  // namespace kitbloom
