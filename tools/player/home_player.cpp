/*
 * Finds its way through the game's screens by tapping what a player would tap. Models are looked
 * up in the catalogues, and their cards are then reached through tab, row and scroll position. The
 * way home is found one step at a time from whatever is on the screen, and the last two functions
 * join it all with the players of the two modes.
 */
#include "player/home_player.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <fmt/core.h>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/screens/transform_ultil.h"
#include "home/view_model_ui.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "player/screens.h"
#include "slice_mode/assemble_v1_main_logic.h"

namespace kitbloom {
namespace {

/// A little more than a page takes.
constexpr float kSlideSeconds = 0.4f;
/// Of those that a popup has, the first that can be tapped is its harmless way out.
constexpr const char* kWaysOut[] = {"bt_skip",   "bt_collect", "bt_claim",   "bt_close",
                                    "bt_cancel", "bt_later",   "bt_confirm", "bt_ok"};
/// For a popup to go and the next to come.
constexpr int kFramesAfterWayOut = 10;
/// Of the adverts, popups and screens between play and home.
constexpr int kMostStepsHome = 20;

// Turns a wait that runs out into a runtime_error that names what was missing.
void Await(Game& game, const std::string& what, const std::function<bool()>& condition) {
  if (!game.WaitUntil(condition, 30)) throw std::runtime_error("waited in vain for " + what);
}

// Waits until the button can be tapped and not just until it exists, as it may still be covered or
// on its way in.
void TapWhenThere(Game& game, const std::string& button) {
  Await(game, button, [&] { return game.CanTap(button); });
  game.Tap(button);
}

void TapBar(Driver& game, const Node& row) {
  Node& bar = FindIn(row, "img_bar");
  game.ScrollIntoView(bar);
  game.Tap(bar);
}

}  // namespace

void OpenTab(Driver& game, HomeTab tab) {
  // The enum's values serve as child indices, so their order must match that of the tabs. The wait
  // lets the page finish sliding before anything on it is tapped.
  game.Tap(game.Get("containTabs").Child(static_cast<int>(tab)));
  game.Wait(kSlideSeconds);
}

Catalogue& CatalogueOf(PlayMode mode) {
  Catalogue& catalogue = GameMgr::Instance().gameDataMgr->CatalogueOf(mode);
  // Loaded here, so that callers can go straight through the categories.
  catalogue.LoadData();
  return catalogue;
}

void OpenAllRows(Driver& game) {
  OpenTab(game, HomeTab::Slice);
  for (const Node* row : FindIn(game.Get("UITabHomeV1 (1)"), "Content").Children()) {
    // Rows that are already open are left alone.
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

PlayMode ModeOf(const CatalogueModel& model) {
  // The type of the model tells the mode, so a model of the layered catalogue needs no look at the
  // current play mode.
  const bool layered = dynamic_cast<const DataCategoryV2::Model*>(&model) != nullptr;
  return layered ? PlayMode::FixedModel : PlayMode::SliceModel;
}

Node& RevealCard(Driver& game, const std::string& key) {
  const CatalogueModel& model = FindModel(key);
  const bool layered = ModeOf(model) == PlayMode::FixedModel;
  OpenTab(game, layered ? HomeTab::Layered : HomeTab::Slice);

  const Node& page = game.Get(layered ? "UITabHomeV2 (1)" : "UITabHomeV1 (1)");
  // Relies on the rows standing in the order of the categories, with no other child before them.
  const Node& row = FindIn(page, "Content").Child(model.indexCate);
  Node& card = FindIn(row, ViewModelUI::NameFor(key));
  // An inactive card means a closed row. It has to be opened before the card can be scrolled to.
  if (!card.IsActive()) TapBar(game, row);
  game.ScrollIntoView(card);
  return card;
}

void TapCard(Driver& game, const std::string& key) {
  game.Tap(RevealCard(game, key));
}

void TakeWayOut(Game& game, Node& popup) {
  // An advert over the popup would keep its buttons from being tapped.
  game.GetDevice().ads.Close();
  // The order of kWaysOut decides, not that of the popup's children. With both bt_claim and
  // bt_close within reach, bt_claim is tapped. If bt_claim can't be tapped, the search goes on to
  // bt_close.
  const auto* way = std::ranges::find_if(kWaysOut, [&](const char* name) {
    Node* button = popup.FindDescendant(name);
    return button && game.CanTap(*button);
  });
  // A tap beside an open drop-down list closes it.
  way != std::end(kWaysOut) ? game.Tap(*popup.FindDescendant(*way)) : game.TapAt({1, 1});
  game.Step(kFramesAfterWayOut);
}

// Of the popups over play, only the pause popup leads home. The tutorial won't let the game pause, and so
// keeps it in play.
void GoHome(Game& game) {
  // Each pass takes one step and then looks at the screen afresh, since closing one thing may
  // bring up another. Adverts come first because they cover the rest, and popups come before the
  // check for home, so that home is reached with none left open. The limit stops a loop in which
  // popups keep coming back.
  for (int step = 0; step < kMostStepsHome; ++step) {
    Node* popup = TopPopup();
    if (game.GetDevice().ads.Covering()) {
      game.CloseAdvert(false);
    } else if (popup && popup->FindDescendant("bt_home")) {
      TapWhenThere(game, "bt_home");
    } else if (popup) {
      TakeWayOut(game, *popup);
    } else if (game.IsAtHome()) {
      return;
    } else {
      const AssembleLogic* logic = GameInPlay(game);
      // A finished model is left by bt_next, any other through the pause popup, whose bt_home is
      // tapped in a later pass.
      TapWhenThere(game, logic && logic->IsComplete() ? "bt_next" : "bt_pause");
    }
  }
  std::string shown;
  for (const ShownScreen& screen : ShownScreens()) shown += fmt::format(" {}", NameOf(screen.name));
  throw std::runtime_error("there is no way home from" + shown);
}

AssembleLogic* GameInPlay(const Game& game) {
  // Comes first because playMode keeps its value at home and would still point to a controller.
  if (game.IsAtHome()) return nullptr;
  const GameMgr& gameMgr = GameMgr::Instance();
  if (Variables().playMode == PlayMode::SliceModel) return gameMgr.logicV1Controller.Get();
  return gameMgr.logicV2Controller.Get();
}

void PlaceOnePartAndLeave(Game& game) {
  // The lambda is generic because the players of the two modes are separate types.
  WithPlayer(game, [](auto& player) { player.MakeMove(); });
  TapWhenThere(game, "bt_pause");
  TapWhenThere(game, "bt_home");
  Await(game, "home", [&] { return game.IsAtHome(); });
}

void WinAndComeHome(Game& game) {
  WithPlayer(game, [](auto& player) { player.PlayToVictory(); });
  // The button may take a while to appear after the last move, hence the wait before the tap.
  TapWhenThere(game, "bt_next");
  Await(game, "home", [&] { return game.IsAtHome(); });
}

}  // namespace kitbloom
