// Single values read from text, the same way in lists, XML and CSV, whatever the device's region.
#pragma once

#include <string_view>
#include <vector>

namespace kitbloom {

/// Changes only A to Z.
constexpr char ToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Every separator ends a piece, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// An `int`, a finite `float` or a `bool`, with white space allowed around it. Throws std::runtime_error on
/// any other text, and on a number that doesn't fit.
template <class Value>
Value ParseValue(std::string_view text);

template <>
int ParseValue<int>(std::string_view text);
template <>
float ParseValue<float>(std::string_view text);
template <>
bool ParseValue<bool>(std::string_view text);

}  // namespace kitbloom
