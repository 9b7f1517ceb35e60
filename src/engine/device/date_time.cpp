/*
 * Shifts a calendar date by way of chrono's day count, which takes care of month lengths and leap
 * years.
 */
#include "engine/device/date_time.h"

#include <chrono>

namespace kitbloom {

DateTime DateTime::PlusSeconds(std::int64_t seconds) const {
  namespace chrono = std::chrono;
  const auto moment = chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) +
                      chrono::minutes(minute) + chrono::seconds(second + seconds);
  // Rounds down, not toward zero, so a moment before 1970 also gets a time of day between 00:00:00
  // and 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

}  // namespace kitbloom
