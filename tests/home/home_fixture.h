// What the tests of the home screens share.
#pragma once

#include <string>
#include <vector>

#include "core/data/game_data_mgr.h"
#include "core/general_variables.h"
#include "player/game.h"
#include "player/home_player.h"

namespace kitbloom {

/// The keys of a category's models, in their order.
std::vector<std::string> KeysOf(PlayMode mode, int category);
/// The first model that is sold that way.
std::string KeyPriced(PlayMode mode, UnlockModelType type);
/// Starts the game again as that of a player who has reached every category.
void ReachEveryCategory(Game& game);

/// A page or a popup, by its template's name.
Node& Page(const Game& game, const std::string& name);
bool IsOpen(const Game& game, const std::string& name);
Node& RowOf(const Game& game, PlayMode mode, int category);

}  // namespace kitbloom
