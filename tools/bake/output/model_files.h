// Bakes the models into the content folder.
#pragma once

#include <set>

#include "bake/catalogue.h"
#include "bake/output/bake_cache.h"

namespace kitbloom {

struct ModelBake {
  /// Holds the fonts and the save backgrounds already.
  std::string contentFolder;
  /// The keys of the models that are left out of the content, to be downloaded.
  std::set<std::string> served;
  /// The root of the server: their packs go to kitbloom/<key> below it.
  std::string packFolder;
};

/// Writes every model's template, configuration, information, authored cut and thumbnail, and the category
/// files, and removes what is left of models that are gone. Throws with a line for each model that breaks a
/// rule.
void BakeModels(const Recipes& catalogue, const ModelBake& bake, const BakeCache& cache);

}  // namespace kitbloom
