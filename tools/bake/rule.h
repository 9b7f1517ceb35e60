// How the baker refuses its input.
#pragma once

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace kitbloom {

/// Throws std::runtime_error with the message, which states the rule, unless it `holds`.
template <class... Args>
void RequireRule(bool holds, fmt::format_string<Args...> message, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

/// Does `work`, and puts `subject` before the message of whatever it throws.
template <class Work>
auto Concerning(const std::string& subject, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(subject + ": " + error.what());
  }
}

}  // namespace kitbloom
