// The game's screens and popups by name, and which of them are up.
#pragma once

#include <string_view>
#include <vector>

#include "core/screens/popup_name.h"

namespace kitbloom {

class Node;

/// As the enumerator is spelled.
std::string_view NameOf(PopupName name);

struct ShownScreen {
  PopupName name;
  Node* node;
};

/// Those on the canvases that are switched on, from the bottom up. A home page counts from its first showing,
/// wherever it has slid since.
std::vector<ShownScreen> ShownScreens();
/// The popup, settings page or daily reward that lies over the page; null when none does.
Node* TopPopup();

}  // namespace kitbloom
