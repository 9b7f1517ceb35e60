// Checks and bakes the game's tables.
#pragma once

#include "bake/catalogue.h"
#include "bake/output/bake_cache.h"
#include "bake/output/lettering.h"

namespace kitbloom {

/// The shop and daily-reward tables of `tablesFolder`, and one table of all texts: those in its texts/*.csv
/// and the names of the categories and models. Throws, naming the file or key, when one breaks a rule.
BakedFiles BakeTables(const std::string& tablesFolder, const Recipes& catalogue, const Lettering& lettering);

}  // namespace kitbloom
