/*
 * Appends each event as a line of JSON, opening and closing the file every time, after moving
 * aside a file that the line would make too large.
 */
#include "host/services/analytics_file.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/device/clock.h"
#include "engine/device/log.h"

namespace kitbloom {

void AnalyticsFile::Record(const std::string& event, const Fields& fields) {
  const DateTime now = clock_.Now();
  const std::string time = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.year, now.month, now.day,
                                       now.hour, now.minute, now.second);
  const nlohmann::json entry{{"time", time}, {"event", event}, {"fields", fields}};
  // Invalid UTF-8 is replaced, where the default handler would throw.
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path_, missing);
  // Before the first record there is no file to measure, so nothing is renamed.
  if (!missing && size + line.size() > kMaxBytes) std::filesystem::rename(path_, path_ + ".old", missing);

  if (!(std::ofstream(path_, std::ios::app) << line << std::flush)) LogWarning("can't write to {}", path_);
}

}  // namespace kitbloom
