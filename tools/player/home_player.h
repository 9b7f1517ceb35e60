// Finds its way about the home screen by touches. Each function throws when something is in the way.
#pragma once

#include <string>

#include "driver/driver.h"

namespace kitbloom {

class CatalogueModel;

/// In the order of the tab bar.
enum class HomeTab { Layered, Slice, MyWork, Shop };

/// Taps the tab, and waits until its page has slid in.
void OpenTab(Driver& game, HomeTab tab);

/// The model of that key, in whichever catalogue has it.
CatalogueModel& FindModel(const std::string& key);
/// Goes to the model's catalogue tab, opens its row and scrolls its card into view. Returns the card.
Node& RevealCard(Driver& game, const std::string& key);
/// The same, and taps the card: a model that is open starts, and any other makes its offer.
void TapCard(Driver& game, const std::string& key);

}  // namespace kitbloom
