// The monkey's moments of sense. They bring it to victories, and prove that the game can be carried on from
// whatever state the random input has left.
#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/screens/popup_mgr.h"
#include "monkey/monkey.h"
#include "player/home_player.h"
#include "player/layer_player.h"
#include "player/slice_player.h"

namespace kitbloom {
namespace {

/// Far more than the lucky wheel turns for.
constexpr int kMostClosingFrames = 60 * 60;
/// For the last release to be heard, and for a cover to lift.
constexpr float kSettlingSeconds = 0.1f;
constexpr float kCoverSeconds = 3;

}  // namespace

void Monkey::ClosePopups() {
  const long deadline = report_.frames + kMostClosingFrames;
  while (Node* popup = TopPopup()) {
    if (report_.frames > deadline) throw BrokenInvariant("there is no way out of " + popup->Name());
    TakeWayOut(game_, *popup);
  }
}

/// Mostly one that takes the player further.
void Monkey::ChooseModel() {
  const bool any = Chance(20);
  std::vector<std::string> keys;
  for (const auto& category : CatalogueOf(random_.Pick(kBothModes)).dataCategories) {
    for (const auto& model : category->dataModels) {
      if (any || (category->isUnlock && !model->IsFinished())) keys.push_back(model->key_model);
    }
  }
  if (!keys.empty()) TapCard(game_, random_.Pick(keys));
}

bool Monkey::MakeMove() {
  if (TopPopup() || game_.GetDevice().ads.Covering()) return false;
  if (Variables().playMode == PlayMode::SliceModel) {
    SlicePlayer player(game_);
    if (!player.CanMove()) return false;
    if (!player.MakeMove()) throw std::runtime_error("the part didn't fit");
  } else {
    LayerPlayer player(game_);
    if (!player.IsPlaying()) return false;
    player.MakeMove();
  }
  return true;
}

void Monkey::MakeMoves() {
  game_.Wait(kSettlingSeconds);
  if (!game_.WaitUntil([&] { return TopPopup() || !game_.IsVisible("img_load"); }, kCoverSeconds)) {
    throw BrokenInvariant("the loading cover doesn't lift");
  }
  try {
    for (int moves = random_.Range(1, Chance(50) ? 60 : 6); moves > 0 && MakeMove(); --moves) continue;
  } catch (const std::runtime_error& refusal) {
    throw BrokenInvariant(fmt::format("{} can't be won: {}",
                                      gameMgr_->gameDataMgr->CurrentCatalogue()->GetCurrentModelName(),
                                      refusal.what()));
  }
}

/// Starts on a correct move, and loses its head halfway through.
void Monkey::BotchMove() {
  interruptAt_ = report_.frames + random_.Range(1, 70);
  try {
    MakeMove();
  } catch (const Interruption&) {
    if (IsOver() || game_.GetWorld().HasQuit()) throw;
  }
  interruptAt_.reset();
  Scribble();
}

}  // namespace kitbloom
