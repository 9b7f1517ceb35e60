// Apart from the other rules, so that the baker, which holds its recipes to this one, links nothing else of
// the game.
#include <stdexcept>

#include <fmt/core.h>

#include "layer_mode/authoring_rules.h"

namespace kitbloom {

void CheckConnections(std::span<const int> connections,
                      const std::function<std::string(std::size_t)>& nameOf) {
  for (std::size_t i = 0; i + 1 < connections.size(); ++i) {
    if (connections[i] != 1) {
      throw std::runtime_error(fmt::format("layer {} is connected {} times, and must be connected once",
                                           nameOf(i), connections[i]));
    }
  }
}

}  // namespace kitbloom
