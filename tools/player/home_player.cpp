#include "player/home_player.h"

#include <stdexcept>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/screens/transform_ultil.h"
#include "home/view_model_ui.h"
#include "player/layer_player.h"
#include "player/slice_player.h"

namespace kitbloom {
namespace {

/// A little more than a page takes.
constexpr float kSlideSeconds = 0.4f;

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

void TapBar(Driver& game, const Node& row) {
  Node& bar = FindIn(row, "img_bar");
  game.ScrollIntoView(bar);
  game.Tap(bar);
}

}  // namespace

void OpenTab(Driver& game, HomeTab tab) {
  game.Tap(game.Get("containTabs").Child(static_cast<int>(tab)));
  game.Wait(kSlideSeconds);
}

Catalogue& CatalogueOf(PlayMode mode) {
  Catalogue& catalogue = GameMgr::Instance().gameDataMgr->CatalogueOf(mode);
  catalogue.LoadData();
  return catalogue;
}

void OpenAllRows(Driver& game) {
  OpenTab(game, HomeTab::Slice);
  for (const Node* row : FindIn(game.Get("UITabHomeV1 (1)"), "Content").Children()) {
    if (!FindIn(*row, "ScrollViewModels").IsActive()) TapBar(game, *row);
  }
}

CatalogueModel& FindModel(const std::string& key) {
  for (const PlayMode mode : kBothModes) {
    for (const auto& category : CatalogueOf(mode).dataCategories) {
      for (const auto& model : category->dataModels) {
        if (model->key_model == key) return *model;
      }
    }
  }
  throw std::runtime_error("there is no model " + key);
}

Node& RevealCard(Driver& game, const std::string& key) {
  const CatalogueModel& model = FindModel(key);
  const bool layered = dynamic_cast<const DataCategoryV2::Model*>(&model) != nullptr;
  OpenTab(game, layered ? HomeTab::Layered : HomeTab::Slice);

  const Node& page = game.Get(layered ? "UITabHomeV2 (1)" : "UITabHomeV1 (1)");
  const Node& row = FindIn(page, "Content").Child(model.indexCate);
  Node& card = FindIn(row, ViewModelUI::NameFor(key));
  if (!card.IsActive()) TapBar(game, row);
  game.ScrollIntoView(card);
  return card;
}

void TapCard(Driver& game, const std::string& key) {
  game.Tap(RevealCard(game, key));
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
