// A layered game in the model's stored status: for each layer its list's order, its parts' turns and its
// steps.
#include <stdexcept>

#include "core/game_events.h"
#include "core/text/ultils_funtion.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"
#include "play/stored_game.h"

namespace kitbloom {
namespace {

using Status = DataModel3DV2::ModelDataStatus;

// Throws the type that ReadStoredGame catches, so each misfit ends in a warning and a fresh game.
void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

void ReadLayer(const Status& status, GroupLayerModel& layer) {
  layer.shuffleIndex = ReadOrder(status.shuffleIndexsParts[layer.indexLayer], layer.MaxPart());
  layer.steps = ReadSteps(status.processStatus[layer.indexLayer], layer.MaxPart());
  layer.rotationParts = UltilsFuntion::ParseList<float>(status.rotationParts[layer.indexLayer]);
  // Checked before the loop below looks up a turn for each position.
  Require(std::ssize(layer.rotationParts) == layer.MaxPart(), "the stored turns don't fit the parts");
  for (int position = 0; position < layer.MaxPart(); ++position) {
    Require(PartModelConfig::Of(layer.PartAt(position)).CanStartAt(layer.StartTurnAt(position)),
            "a part would never fit at its stored turn");
  }
}

// If the copy of layer 0 is among the steps of layer 2, layer 0 must have all its parts. The main
// layer has no copy, and a null never equals a part's address. Needs the steps of every layer, so
// it runs after the last one is read.
void RequirePlacedLayersComplete(const std::vector<GroupLayerModel>& layers) {
  for (const GroupLayerModel& layer : layers) {
    const Node* copy = layer.LayerObject().Require<LayerModelConfig>().linkObjectScrollview.Get();
    for (const GroupLayerModel& taker : layers) {
      for (int position : taker.steps) {
        Require(&taker.PartAt(position) != copy || layer.IsComplete(), "an unfinished layer is placed");
      }
    }
  }
}

}  // namespace

void AssembleV2MainLogic::SaveStatus() {
  Status& status = GetCatalogue().GetCurrentModel().statusModel;
  // Starts from an empty status, so the lists below are built anew; the video count and the first
  // completion are carried over from the old one.
  Status game{{.isUnlock = true, .cntWatchVideo = status.cntWatchVideo}};
  game.isFirstComplete = status.isFirstComplete;
  game.isDone = IsComplete();
  for (const GroupLayerModel& layer : layersModel_) {
    game.countProcess += layer.PartCorrect();
    game.countAllPart += layer.MaxPart();
    game.shuffleIndexsParts.push_back(UltilsFuntion::ConvertListToString(layer.shuffleIndex));
    game.rotationParts.push_back(UltilsFuntion::ConvertListToString(layer.rotationParts));
    game.processStatus.push_back(WriteSteps(layer.steps));
  }
  // With no part placed, a game is stored only to replace one that is: else undone parts would come back.
  if (isDoneBefore_ || (game.countProcess == 0 && !game.isFirstComplete && status.countProcess == 0)) return;
  // With three parts placed, saved and then undone, the count is 0 but the stored one is 3, so the
  // save goes ahead and clears them.
  status = std::move(game);
  GetCatalogue().SaveCurrentModel(IsComplete());
}

bool AssembleV2MainLogic::ReadStoredGame() {
  const Status& status = GetCatalogue().GetCurrentModel().statusModel;
  try {
    // ReadLayer indexes these lists by layer, so their lengths must match before it runs.
    for (const auto* lists : {&status.shuffleIndexsParts, &status.rotationParts, &status.processStatus}) {
      Require(lists->size() == layersModel_.size(), "it has another number of layers");
    }
    for (GroupLayerModel& layer : layersModel_) ReadLayer(status, layer);
    RequirePlacedLayersComplete(layersModel_);
    Require(!status.isDone || status.isFirstComplete, "it is done, but was never finished");
  } catch (const std::runtime_error& misfit) {
    WarnOfMisfit(misfit);
    return false;
  }
  // Set after the last check, so a rejected game never counts as done. From then on SaveStatus
  // leaves the finished game as it is stored.
  isDoneBefore_ = status.isDone;
  return true;
}

void AssembleV2MainLogic::RestoreProgress() {
  if (isDoneBefore_) {
    const GroupLayerModel& main = layersModel_.back();
    // A finished game shows the main layer alone. The lists were never filled, so there is no
    // entry to remove from them.
    for (int position = 0; position < main.MaxPart(); ++position) SetPartCorrect(main, position, false);
    return Events().onEndGame(true);
  }
  // The lists must hold the parts before the loop below can take the placed ones out.
  FillLists();
  for (const GroupLayerModel& layer : layersModel_) {
    // Goes around PlacePart, which would play the sound and effect again and append to the very
    // steps being walked.
    for (int position : layer.steps) SetPartCorrect(layer, position, true);
    CheckLayerComplete(layer);
  }
}

}  // namespace kitbloom
