#include "home/home_fixture.h"

#include <stdexcept>

#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/transform_ultil.h"
#include "player/layer_player.h"
#include "player/slice_player.h"

namespace kitbloom {
namespace {

void Await(Game& game, const std::string& what, const std::function<bool()>& condition) {
  if (!game.WaitUntil(condition, 30)) throw std::runtime_error("waited in vain for " + what);
}

void TapWhenThere(Game& game, const std::string& button) {
  Await(game, button, [&] { return game.CanTap(button); });
  game.Tap(button);
}

template <class Play>
void WithPlayer(Game& game, Play play) {
  const auto begin = [&](auto player) {
    player.WaitUntilReady();
    play(player);
  };
  Variables().playMode == PlayMode::SliceModel ? begin(SlicePlayer(game)) : begin(LayerPlayer(game));
}

}  // namespace

Catalogue& CatalogueOf(PlayMode mode) {
  Catalogue& catalogue = GameMgr::Instance().gameDataMgr->CatalogueOf(mode);
  catalogue.LoadData();
  return catalogue;
}

std::vector<std::string> KeysOf(PlayMode mode, int category) {
  return CatalogueOf(mode).GetDataCategory(category).keyModels;
}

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
  game.Quit();
  game.Restart();
}

Node& Page(const Game& game, const std::string& name) {
  return game.Get(name + " (1)");
}

bool IsOpen(const Game& game, const std::string& name) {
  const Node* page = game.Find(name + " (1)");
  return page && page->IsActive();
}

Node& RowOf(const Game& game, PlayMode mode, int category) {
  return FindIn(Page(game, mode == PlayMode::SliceModel ? "UITabHomeV1" : "UITabHomeV2"), "Content")
      .Child(category);
}

void PlaceOnePartAndLeave(Game& game) {
  WithPlayer(game, [](auto& player) { player.MakeMove(); });
  TapWhenThere(game, "bt_pause");
  TapWhenThere(game, "bt_home");
  Await(game, "home", [&] { return game.IsAtHome(); });
}

void WinAndComeHome(Game& game) {
  WithPlayer(game, [](auto& player) { player.PlayToVictory(); });
  TapWhenThere(game, "bt_next");
  Await(game, "home", [&] { return game.IsAtHome(); });
}

}  // namespace kitbloom
