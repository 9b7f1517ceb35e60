// What holds at the end of every frame, whatever the player does. The checks compare the rules' own state
// with the scene and with the texts that the player reads.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>

namespace kitbloom {

class World;

/// Not a std::runtime_error, which is how a Driver says that an action couldn't be done.
struct BrokenInvariant : std::logic_error {
  using std::logic_error::logic_error;
};

class Invariants {
 public:
  /// To be called after every frame of one World, once its game manager has started. Throws BrokenInvariant.
  void Check(const World& world);

 private:
  void CheckBalances();

  /// Gold, gems and hints after the frame before.
  std::optional<std::array<int, 3>> balances_;
  /// Frames in a row without a finger on the screen, and in play without a game.
  int untouchedFrames_ = 0;
  int gamelessFrames_ = 0;
};

}  // namespace kitbloom
