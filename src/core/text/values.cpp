/*
 * Splits text and parses single values strictly: surrounding blanks are ignored, but anything else
 * left over makes the parser throw.
 */
#include "core/text/values.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace kitbloom {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
  // Keeps a long wrong text from flooding the message.
  constexpr std::size_t kMostQuoted = 40;
  throw std::runtime_error(fmt::format("\"{}\" is no {}", Trimmed(text).substr(0, kMostQuoted), wanted));
}

template <class Number>
Number ParseNumber(std::string_view text, std::string_view wanted) {
  std::string_view digits = Trimmed(text);
  // std::from_chars takes no leading '+', so one is removed. "+-5" keeps its sign and is refused,
  // rather than read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  const char* end = digits.data() + digits.size();
  Number number{};
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // The three tests catch bad or overflowing numbers, trailing characters as in "5x", and "inf" or
  // "nan", which std::from_chars accepts for a float.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) Refuse(text, wanted);
  return number;
}

}  // namespace

// Gives one piece more than there are separators: "a,,b" has an empty middle piece, and an empty
// text yields one empty piece. The pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

template <>
int ParseValue<int>(std::string_view text) {
  return ParseNumber<int>(text, "integer");
}

template <>
float ParseValue<float>(std::string_view text) {
  return ParseNumber<float>(text, "number");
}

template <>
bool ParseValue<bool>(std::string_view text) {
  const std::string_view word = Trimmed(text);
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  Refuse(text, "boolean");
}

}  // namespace kitbloom
