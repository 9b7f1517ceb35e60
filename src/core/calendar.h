// The local calendar: what counts as a new day, and the form in which dates are stored.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/date_time.h"

namespace kitbloom {

DateTime LocalNow();
/// Whether the present is later than `last` and on another calendar date. Setting the clock back gains
/// nothing.
bool IsNewDaySince(const DateTime& last);

/// ISO 8601 local time, such as "2024-03-05T08:00:00", whatever the device's region.
std::string FormatDateTime(const DateTime& time);
/// The minimum date for any text that isn't a real moment in that form.
DateTime ParseDateTime(std::string_view text);

}  // namespace kitbloom
