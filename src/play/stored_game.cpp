/*
 * Writes and reads the stored lists of a game. Both readers go through ReadDistinctIndices, which
 * throws on an index that is out of range or repeated, so what they return can index the parts
 * directly.
 */
#include "play/stored_game.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/text/ultils_funtion.h"

namespace kitbloom {
namespace {

std::vector<int> ReadDistinctIndices(std::string_view text, int count) {
  std::vector<int> indices = UltilsFuntion::ParseList<int>(text);
  std::vector<bool> seen(count);
  for (int index : indices) {
    // The range is tested first, as seen[index] would otherwise reach outside the vector.
    if (index < 0 || index >= count || seen[index])
      throw std::runtime_error("a stored list doesn't fit the model");
    seen[index] = true;
  }
  return indices;
}

}  // namespace

std::vector<int> ShuffledOrder(int partCount) {
  std::vector<int> indices(partCount);
  std::iota(indices.begin(), indices.end(), 0);
  return UltilsFuntion::ShuffleList(indices);
}

std::vector<int> ReadOrder(std::string_view text, int partCount) {
  std::vector<int> order = ReadDistinctIndices(text, partCount);
  // Distinct indices in range that also have the right count are a full permutation. For three
  // parts, the list 2, 0 gets past the first check and fails here.
  if (std::ssize(order) != partCount) throw std::runtime_error("a stored order leaves out parts");
  return order;
}

std::string WriteSteps(const std::vector<int>& steps) {
  // Steps 4, 1, 7 in memory are stored as 7, 1, 4; ReadSteps turns them round again.
  return UltilsFuntion::ConvertListToString(std::vector(steps.rbegin(), steps.rend()));
}

std::vector<int> ReadSteps(std::string_view text, int partCount) {
  // A list shorter than partCount is fine here, since not all parts need to have been placed.
  std::vector<int> steps = ReadDistinctIndices(text, partCount);
  std::ranges::reverse(steps);
  return steps;
}

}  // namespace kitbloom
