// Looks that follow the player's choice of language and of dark mode, for what no screen sets itself.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace kitbloom {

/// The first Text on or below `node` says the localised text of `key`. Passes the node on.
Node& Localized(Node& node, std::string key);
/// The node's own Image or Text has one colour in light mode and another in dark mode. Passes the node on.
Node& TintedByMode(Node& node, Color light, Color dark);

}  // namespace kitbloom
