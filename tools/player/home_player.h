// Finds its way about the home screen, and back to it, by touches. Each function throws when something is in
// the way.
#pragma once

#include <string>

#include "core/general_variables.h"
#include "player/game.h"
#include "player/layer_player.h"
#include "player/slice_player.h"

namespace kitbloom {

class AssembleLogic;
class Catalogue;
class CatalogueModel;

inline constexpr PlayMode kBothModes[] = {PlayMode::FixedModel, PlayMode::SliceModel};

/// In the order of the tab bar.
enum class HomeTab { Layered, Slice, MyWork, Shop };

/// Taps the tab, and waits until its page has slid in.
void OpenTab(Driver& game, HomeTab tab);

/// Loaded.
Catalogue& CatalogueOf(PlayMode mode);

/// Goes to the slice catalogue and opens its rows from first to last.
void OpenAllRows(Driver& game);

/// The model of that key, in whichever catalogue has it.
CatalogueModel& FindModel(const std::string& key);
PlayMode ModeOf(const CatalogueModel& model);
/// Goes to the model's catalogue tab, opens its row and scrolls its card into view. Returns the card.
Node& RevealCard(Driver& game, const std::string& key);
/// The same, and taps the card: a model that is open starts, and any other makes its offer.
void TapCard(Driver& game, const std::string& key);

/// Closes any advert, and taps the first of the popup's harmless ways out: one that closes it, claims or
/// declines. Then steps the frames that it takes to go.
void TakeWayOut(Game& game, Node& popup);
/// Closes adverts and popups, and leaves play through the pause popup or the victory screen, until the home
/// screen shows with nothing over it.
void GoHome(Game& game);
/// The controller of the mode in play, which may still be setting its game up or have won it; null at home.
AssembleLogic* GameInPlay(const Game& game);

/// Calls `play` with the player of the mode in play, once its game can be played.
template <class Play>
void WithPlayer(Game& game, Play play) {
  const auto begin = [&](auto player) {
    player.WaitUntilReady();
    play(player);
  };
  Variables().playMode == PlayMode::SliceModel ? begin(SlicePlayer(game)) : begin(LayerPlayer(game));
}

/// Places one part of the model that has just been opened, and leaves through the pause popup.
void PlaceOnePartAndLeave(Game& game);
/// Plays the model that has just been opened to its victory, and taps on until the frame that shows home.
void WinAndComeHome(Game& game);

}  // namespace kitbloom
