// The two lists by which both modes store a game: the order of the parts in their slots, and the undo stack.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kitbloom {

/// Slot position to part index, in a random order.
std::vector<int> ShuffledOrder(int partCount);
/// Throws unless the text lists each of the parts exactly once.
std::vector<int> ReadOrder(std::string_view text, int partCount);

/// An undo stack holds the slot positions of the placed parts. In memory the latest is last; stored, it is
/// first.
std::string WriteSteps(const std::vector<int>& steps);
/// Throws when a slot is out of range or listed twice.
std::vector<int> ReadSteps(std::string_view text, int partCount);

}  // namespace kitbloom
