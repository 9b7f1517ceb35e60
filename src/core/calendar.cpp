/*
 * Compares calendar dates and converts moments to and from fixed-width text. Parsing checks the
 * shape first, then reads the fields by position, and last checks that they name a real moment.
 */
#include "core/calendar.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "engine/device/clock.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

/// '0' stands for any digit.
constexpr std::string_view kPattern = "0000-00-00T00:00:00";

// Texts of different length are unequal, so one that passes has all 19 characters. The fixed
// positions in ParseDateTime rely on that.
bool FitsPattern(std::string_view text) {
  return std::ranges::equal(text, kPattern, [](char found, char wanted) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  });
}

int NumberOf(std::string_view digits) {
  int number = 0;
  for (char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

}  // namespace

DateTime LocalNow() {
  return World::Current().GetDevice().clock.Now();
}

bool IsNewDaySince(const DateTime& last) {
  const DateTime now = LocalNow();
  // The time of day is left out: from 23:59 on the 5th to 00:01 on the 6th is a new day.
  return std::tie(now.year, now.month, now.day) > std::tie(last.year, last.month, last.day);
}

std::string FormatDateTime(const DateTime& time) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour,
                     time.minute, time.second);
}

DateTime ParseDateTime(std::string_view text) {
  if (!FitsPattern(text)) return {};
  const auto field = [text](std::size_t start, std::size_t length = 2) {
    return NumberOf(text.substr(start, length));
  };
  const DateTime time{field(0, 4), field(5), field(8), field(11), field(14), field(17)};
  // Arithmetic carries a field that is out of range into the next, so only a real moment comes through it
  // whole.
  const bool real = time.year >= 1 && time.month >= 1 && time.month <= 12 && time.PlusSeconds(0) == time;
  // For instance, 30 February 2024 fits the pattern but comes back as 1 March, so it is rejected.
  return real ? time : DateTime{};
}

}  // namespace kitbloom
