// The controls of an OptionsScreen.
#pragma once

#include "engine/scene/node.h"

namespace kitbloom {

/// Three settings, from `down` below the panel's top. Returns how far down the next would start.
float AddOptions(Node& panel, float down);

}  // namespace kitbloom
