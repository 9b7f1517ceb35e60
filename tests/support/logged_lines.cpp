/*
 * Gathers log lines through a sink and reports errors left untaken as test failures.
 */
#include "support/logged_lines.h"

#include <utility>

#include <gtest/gtest.h>

namespace kitbloom {

// The sink is declared last, so both lists exist before it can write.
LoggedLines::LoggedLines()
    : sink_([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Error) errors_.emplace_back(line);
      }) {}

LoggedLines::~LoggedLines() {
  for (const std::string& error : errors_) ADD_FAILURE() << "logged error: " << error;
}

std::vector<std::string> LoggedLines::TakeErrors() {
  return std::exchange(errors_, {});
}

}  // namespace kitbloom
