#include "player/home_player.h"

#include <stdexcept>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/screens/transform_ultil.h"
#include "core/screens/ui_mgr.h"
#include "home/catalogue/ui_tab_home_v1.h"
#include "home/catalogue/ui_tab_home_v2.h"

namespace kitbloom {
namespace {

/// A little more than a page takes.
constexpr float kSlideSeconds = 0.4f;

CatalogueModel* FindModelIn(Catalogue& catalogue, const std::string& key) {
  catalogue.LoadData();
  for (const auto& category : catalogue.dataCategories) {
    for (const auto& model : category->dataModels) {
      if (model->key_model == key) return model.get();
    }
  }
  return nullptr;
}

}  // namespace

void OpenTab(Driver& game, HomeTab tab) {
  game.Tap(game.Get("containTabs").Child(static_cast<int>(tab)));
  game.Wait(kSlideSeconds);
}

CatalogueModel& FindModel(const std::string& key) {
  GameDataMgr& data = *GameMgr::Instance().gameDataMgr;
  CatalogueModel* model = FindModelIn(data.dataCategoryV2, key);
  if (!model) model = FindModelIn(data.dataCategoryV1, key);
  if (!model) throw std::runtime_error("there is no model " + key);
  return *model;
}

Node& RevealCard(Driver& game, const std::string& key) {
  const CatalogueModel& model = FindModel(key);
  const bool layered = dynamic_cast<const DataCategoryV2::Model*>(&model) != nullptr;
  OpenTab(game, layered ? HomeTab::Layered : HomeTab::Slice);

  const Node& page = layered ? Screens().uITabHomeV2->GetNode() : Screens().uITabHomeV1->GetNode();
  const Node& row = FindIn(page, "Content").Child(model.indexCate);
  Node& card = FindIn(row, ViewModelUI::NameFor(key));
  if (!card.IsActive()) {
    Node& bar = FindIn(row, "img_bar");
    game.ScrollIntoView(bar);
    game.Tap(bar);
  }
  game.ScrollIntoView(card);
  return card;
}

void TapCard(Driver& game, const std::string& key) {
  game.Tap(RevealCard(game, key));
}

}  // namespace kitbloom
