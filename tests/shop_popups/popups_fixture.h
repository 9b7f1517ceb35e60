// What the tests of the shop and the popups share.
#pragma once

#include <array>
#include <string>

#include <gmock/gmock.h>

#include "player/game.h"

namespace kitbloom {

/// Gold, gems and hints.
using Balances = std::array<int, 3>;

inline GameOptions WithBalances(Balances balances, GameOptions options = {}) {
  options.stored.insert(
      {{"firstplay", 1}, {"gold", balances[0]}, {"gem", balances[1]}, {"hint", balances[2]}});
  return options;
}

inline Balances StoredBalances(const Game& game) {
  return {game.Stored<int>("gold"), game.Stored<int>("gem"), game.Stored<int>("hint")};
}

/// Taps, and lets whatever that opens pop in.
inline void Open(Game& game, const Target& target) {
  game.Tap(target);
  game.Wait(0.4f);
}

/// The text of the toast on the screen; empty when there is none.
inline std::string Toast(const Game& game) {
  return game.IsVisible("toast") ? game.TextOf("toast") : "";
}

inline constexpr char kNoVideo[] = "No video is available right now.";

}  // namespace kitbloom
