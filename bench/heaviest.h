// Which of the shipped models ask the most of the game.
#pragma once

#include <string>

namespace kitbloom {

/// Keys of models.
struct HeaviestModels {
  /// By triangles.
  std::string slice;
  std::string layered;
  /// Among those that are cut into the most pieces, by triangles.
  std::string sliceByPieces;
  std::string layeredByParts;
};

/// The first call starts a game of its own, so none may be running.
const HeaviestModels& Heaviest();

}  // namespace kitbloom
