// The debug log. An error is a fault of the game itself, and fails any test that didn't expect it; trouble
// from outside that the game copes with is a warning.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace kitbloom {

enum class LogLevel { Debug, Warning, Error };

void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log for as long as it lives; the newest sink wins. With none, lines go to stderr.
class LogSink {
 public:
  using Writer = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Writer writer);
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;
  ~LogSink();

 private:
  friend void Log(LogLevel, std::string_view);

  Writer writer_;
};

/// Runs `action`. An exception that leaves it is logged as an error in `where`, and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogError("{}: {}", where, error.what());
  }
}

}  // namespace kitbloom
