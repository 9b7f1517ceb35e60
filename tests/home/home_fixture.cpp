/*
 * Finds models, pages and rows for the home tests by catalogue order and template name, and can
 * restart the game with every category reached.
 */
#include "home/home_fixture.h"

#include <stdexcept>

#include "core/prefs_mgr.h"
#include "core/screens/transform_ultil.h"

namespace kitbloom {

std::vector<std::string> KeysOf(PlayMode mode, int category) {
  return CatalogueOf(mode).GetDataCategory(category).keyModels;
}

// Searches in catalogue order and throws when nothing matches, so a test stops here and not on an
// empty key.
std::string KeyPriced(PlayMode mode, UnlockModelType type) {
  for (const auto& category : CatalogueOf(mode).dataCategories) {
    for (const auto& model : category->dataModels) {
      if (model->unlockType == type) return model->key_model;
    }
  }
  throw std::runtime_error("no model has that kind of price");
}

void ReachEveryCategory(Game& game) {
  for (const PlayMode mode : kBothModes) {
    for (const std::string& key : CatalogueOf(mode).key_categories) Prefs().SaveCategoryUnlock(key);
  }
  // Nodes found before this belong to the ended run and must be looked up again.
  game.Quit();
  game.Restart();
}

Node& Page(const Game& game, const std::string& name) {
  return game.Get(name + " (1)");
}

// A page that does not exist yet counts as closed.
bool IsOpen(const Game& game, const std::string& name) {
  const Node* page = game.Find(name + " (1)");
  return page && page->IsActive();
}

// Rows are children in category order.
Node& RowOf(const Game& game, PlayMode mode, int category) {
  return FindIn(Page(game, mode == PlayMode::SliceModel ? "UITabHomeV1" : "UITabHomeV2"), "Content")
      .Child(category);
}

}  // namespace kitbloom
