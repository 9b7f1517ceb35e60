// Finds its way about the home screen, and back to it, by touches. Each function throws when something is in
// the way.
#pragma once

#include <string>

#include "core/general_variables.h"
#include "player/game.h"

namespace kitbloom {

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
/// Goes to the model's catalogue tab, opens its row and scrolls its card into view. Returns the card.
Node& RevealCard(Driver& game, const std::string& key);
/// The same, and taps the card: a model that is open starts, and any other makes its offer.
void TapCard(Driver& game, const std::string& key);

/// Places one part of the model that has just been opened, and leaves through the pause popup.
void PlaceOnePartAndLeave(Game& game);
/// Plays the model that has just been opened to its victory, and taps on until the frame that shows home.
void WinAndComeHome(Game& game);

}  // namespace kitbloom
