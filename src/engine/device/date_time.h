// A moment on the local calendar, to the second.
#pragma once

#include <compare>
#include <cstdint>

namespace kitbloom {

/// The default is the minimum date.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  DateTime PlusSeconds(std::int64_t seconds) const;
  auto operator<=>(const DateTime&) const = default;
};

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace kitbloom
