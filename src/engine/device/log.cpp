/*
 * Hands a line to the newest living sink, or to stderr when there is none.
 */
#include "engine/device/log.h"

#include <cstdio>
#include <vector>

namespace kitbloom {
namespace {

std::vector<const LogSink*>& Sinks() {
  static std::vector<const LogSink*> sinks;
  return sinks;
}

}  // namespace

LogSink::LogSink(Writer writer) : writer_(std::move(writer)) {
  Sinks().push_back(this);
}

LogSink::~LogSink() {
  // Erases by address, so sinks may end in any order.
  std::erase(Sinks(), this);
}

void Log(LogLevel level, std::string_view line) {
  if (!Sinks().empty()) return Sinks().back()->writer_(level, line);
  // Indexed by LogLevel, so the order must match.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
               line.data());
}

}  // namespace kitbloom
