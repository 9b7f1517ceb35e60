/*
 * Converts lists, vectors and enumeration members to and from text, fills patterns and shuffles.
 * Writing goes through Join and an ItemText for each type; reading splits at the same character
 * and hands every piece to a parser, which throws on a bad one. Loading texts and shuffling also
 * need a current World.
 */
#include "core/text/ultils_funtion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "core/game_config.h"
#include "core/text/values.h"
#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

std::string ItemText(int item) {
  return std::to_string(item);
}

std::string ItemText(float item) {
  return fmt::format("{:.7g}", item);
}

// Rounds before formatting, with halves going away from zero: 0.25 gives "0.3", and -0.04 gives
// "0.0" rather than "-0.0".
std::string ItemText(Vec3 item) {
  // Adding zero turns -0.0 into 0.0.
  const auto tenths = [](double component) { return std::round(component * 10) / 10 + 0.0; };
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", tenths(item.x), tenths(item.y), tenths(item.z));
}

template <class Item>
std::string Join(const std::vector<Item>& items) {
  std::string text;
  for (const Item& item : items) {
    // Empty `text` can stand for "first item" only because no ItemText returns an empty string.
    if (!text.empty()) text += GameConfig::char_split;
    text += ItemText(item);
  }
  return text;
}

template <class Item>
std::vector<Item> ParseEach(std::string_view text, Item (*parse)(std::string_view)) {
  std::vector<Item> items;
  for (std::string_view piece : Split(text, GameConfig::char_split)) items.push_back(parse(piece));
  return items;
}

}  // namespace

// A missing file and an empty one look the same to the caller.
std::string UltilsFuntion::LoadTextFile(const std::string& path) {
  return World::Current().GetResources().FindText(path).value_or("");
}

std::string UltilsFuntion::Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  while (!pattern.empty()) {
    const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
    // An index of `values.size()` means "no placeholder", and then one character is copied as it
    // is. With two values "{0}/{1}" is filled, while "{7}" stays. Only one digit is read, so at
    // most ten values can be used, and inserted text isn't scanned again.
    const std::size_t index =
        braced && pattern[1] >= '0' && pattern[1] <= '9' ? pattern[1] - '0' : values.size();
    const bool filled = index < values.size();
    text += filled ? std::data(values)[index] : pattern.substr(0, 1);
    pattern.remove_prefix(filled ? 3 : 1);
  }
  return text;
}

int UltilsFuntion::ParseMember(std::string_view text, std::span<const std::string_view> names) {
  for (int member = 0; member < std::ssize(names); ++member) {
    const bool named = std::ranges::equal(text, names[member], {}, ToLower, ToLower);
    // The number must be written plainly: "1" matches member 1, but "01" and " 1" don't.
    if (named || text == std::to_string(member)) return member;
  }
  throw std::runtime_error(fmt::format("\"{}\" names no member", text));
}

std::string UltilsFuntion::ConvertListToString(const std::vector<int>& items) {
  return Join(items);
}

std::string UltilsFuntion::ConvertListToString(const std::vector<float>& items) {
  return Join(items);
}

std::string UltilsFuntion::ConvertListToString(const std::vector<Vec3>& items) {
  return Join(items);
}

template <class Number>
std::vector<Number> UltilsFuntion::ParseList(std::string_view text) {
  // Splitting an empty text gives one empty piece, which the parser would refuse, so the empty
  // list needs its own case.
  return text.empty() ? std::vector<Number>{} : ParseEach(text, ParseValue<Number>);
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here.
template std::vector<int> UltilsFuntion::ParseList<int>(std::string_view);
template std::vector<float> UltilsFuntion::ParseList<float>(std::string_view);

std::vector<Vec3> UltilsFuntion::ParseListVector3(std::string_view text) {
  return ParseEach(text, ParseVector3);
}

Vec3 UltilsFuntion::ParseVector3(std::string_view text) {
  if (text.starts_with('(') && text.ends_with(')')) {
    // Spaces around the numbers are allowed, as ParseValue trims them, but none outside the
    // parentheses.
    const std::vector<std::string_view> parts = Split(text.substr(1, text.size() - 2), ',');
    if (parts.size() == 3) {
      return {ParseValue<float>(parts[0]), ParseValue<float>(parts[1]), ParseValue<float>(parts[2])};
    }
  }
  throw std::runtime_error("a vector is three numbers in parentheses");
}

std::vector<int> UltilsFuntion::ShuffleList(std::vector<int>& items) {
  Random& random = World::Current().GetRandom();
  std::vector<int> shuffled;
  while (!items.empty()) {
    // Draws from what is left, so every item comes out exactly once. The upper bound has to be
    // exclusive, or `picked` could be the end iterator.
    const auto picked = items.begin() + random.Range(0, static_cast<int>(items.size()));
    shuffled.push_back(*picked);
    items.erase(picked);
  }
  return shuffled;
}

}  // namespace kitbloom
