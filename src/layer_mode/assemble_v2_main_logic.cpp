/*
 * Runs a layered game from setup to teardown: builds the layers, restores the stored game or
 * shuffles a new one, and answers the screen's events. NewGame and LoadGame both lead to SetUp and
 * differ in whether the stored game is tried first. The layers in layersModel_ are the state that
 * dragging, hints, saving and the view share, addressed by layer index and position. The handlers
 * for moves and helps fetch their layer through LayerInPlay, which turns them away while no game
 * is in play. ResetState takes the built nodes down and empties that list.
 */
#include "layer_mode/assemble_v2_main_logic.h"

#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "layer_mode/authoring_rules.h"
#include "layer_mode/part_model_config.h"
#include "layer_mode/ui_gameplay_v2.h"
#include "play/stored_game.h"

namespace kitbloom {
namespace {

/// Real seconds from the start of a game to the building of its layers.
constexpr float kBuildDelay = 0.1f;

}  // namespace

void AssembleV2MainLogic::OnCreated() {
  GameMgr::Instance().logicV2Controller = this;
}

DataCategoryV2& AssembleV2MainLogic::GetCatalogue() const {
  return GameMgr::Instance().gameDataMgr->dataCategoryV2;
}

void AssembleV2MainLogic::AddDelegateEvent() {
  GameEvents& events = Events();
  Subscribe(events.onBeginDragPartV2, &AssembleV2MainLogic::OnBeginDragPart);
  Subscribe(events.onEndDragPartV2, &AssembleV2MainLogic::OnEndDragPart);
  Subscribe(events.onEndGame, &AssembleV2MainLogic::OnEndgame);
  Subscribe(events.onUndoStepV2, &AssembleV2MainLogic::OnBackStep);
  Subscribe(events.onShowHintV2, &AssembleV2MainLogic::OnShowHint);
  Subscribe(events.onActiveLayer, &AssembleV2MainLogic::OnActiveLayer);
  Subscribe(events.onAutoAssembleV2, &AssembleV2MainLogic::OnAutoAssemble);
  Subscribe(events.onShowAssembleV2, &AssembleV2MainLogic::OnShowAssemble);
}

void AssembleV2MainLogic::CheckModel(const Node& prefab) const {
  CheckAuthoringRules(prefab);
}

// A template is kept for the whole run.
void AssembleV2MainLogic::NewGame(const Node& prefab) {
  SetUpAfter(kBuildDelay, [this, &prefab] { SetUp(prefab, false); });
}

void AssembleV2MainLogic::LoadGame(const Node& prefab) {
  SetUpAfter(kBuildDelay, [this, &prefab] { SetUp(prefab, true); });
}

void AssembleV2MainLogic::SetUp(const Node& prefab, bool restore) {
  // Must come first: the turning routine indexes layersModel_, and both the stored game and the
  // shuffle are matched against the parts built here.
  BuildLayers(prefab);
  MarkReady();
  StartRoutine(ieRotatePointContain());
  StartRoutine(ieZoom());

  // A stored game that fails halfway may leave some layers already filled. Shuffle then clears or
  // overwrites the steps, turns and order of each layer, so nothing of it survives.
  if (restore && ReadStoredGame()) return RestoreProgress();
  Shuffle();
  FillLists();
}

void AssembleV2MainLogic::Shuffle() {
  for (GroupLayerModel& layer : layersModel_) {
    layer.steps.clear();
    layer.rotationParts.clear();
    for (const Ref<Node>& part : layer.partObjects) {
      layer.rotationParts.push_back(PartModelConfig::Of(*part).GetRandomRotation());
    }
    layer.shuffleIndex = ShuffledOrder(layer.MaxPart());
  }
}

void AssembleV2MainLogic::FillLists() {
  UIGameplayV2& screen = *Screens().uIGameplayV2;
  screen.CreateViewModelUI(layersModel_);
  for (const GroupLayerModel& layer : layersModel_) {
    for (int position = 0; position < layer.MaxPart(); ++position) {
      layer.GiveStartTurn(position);
      screen.SetPartToScrollView(layer.PartAt(position), layer.indexLayer, position, localScaleModel_);
    }
  }
}

void AssembleV2MainLogic::OnActiveLayer(int indexLayer) {
  for (const GroupLayerModel& layer : layersModel_) {
    layer.pointContainVerticle->SetActive(layer.indexLayer == indexLayer);
  }
  // The swipe in ieRotatePointContain turns the layer of this index, so it has to change together
  // with the visible pivot.
  currentLayer_ = indexLayer;
  framing->Show(indexLayer);
}

void AssembleV2MainLogic::OnEndgame(bool) {
  rangeRotateComplete->SetActive(true);
  Win(PopupName::UISumaryV2);
  // The victory orbit turns the last layer's pivot, so that layer must be the visible one,
  // whichever was open before.
  OnActiveLayer(layersModel_.back().indexLayer);
  StartRoutine(ieRotateComplete());
  StartRoutine(ieZoom());
}

GroupLayerModel* AssembleV2MainLogic::LayerInPlay(int indexLayer) {
  return IsPlaying() ? &layersModel_.at(indexLayer) : nullptr;
}

void AssembleV2MainLogic::ResetState() {
  AssembleLogic::ResetState();
  highlight_.Stop();
  rangeRotateComplete->SetActive(false);
  // Undoes the tilt of the victory orbit. The zoom needs no reset here, because BuildLayers sets
  // the container's scale from the template again.
  trContainLayers->SetLocalRotation(kNoRotation);
  framing->Reset();
  for (const GroupLayerModel& layer : layersModel_) {
    layer.pointContainVerticle->Destroy();
    // The loose ones lie in the screen's lists, unless they have gone with those already.
    for (const Ref<Node>& part : layer.partObjects) {
      if (part) part->Destroy();
    }
  }
  layersModel_.clear();
}

}  // namespace kitbloom
