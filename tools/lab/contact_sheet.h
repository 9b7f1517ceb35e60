// All the models of a play mode on one page.
#pragma once

#include <string>

#include "core/general_variables.h"
#include "engine/draw/picture.h"

namespace kitbloom {

/// A row for each category, each model's thumbnail over its name. It starts a game of its own.
Picture DrawContactSheet(PlayMode mode, const std::string& language);

}  // namespace kitbloom
