// The one move of the layered mode: a part leaves its slot, follows the finger, and is placed or goes back.
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/screens/ui_mgr.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"
#include "layer_mode/ui_gameplay_v2.h"
#include "play/part_motion.h"

namespace kitbloom {
namespace {

constexpr Color colorHighlight = Color::From({220, 220, 220, 180});
constexpr float kHighlightSeconds = 1.2f;

}  // namespace

bool AssembleV2MainLogic::CheckAllRequirePartCorrected(const Node& part) {
  for (const Ref<Node>& required : PartModelConfig::Of(part).partsRequire) {
    // The first empty entry ends the list: of A, empty, B, just A has to be placed.
    // LinkRequirements leaves such an entry for a layer that no other layer takes, since that one
    // has no copy.
    if (!required) break;
    if (required->Tag() != Tags::PartCorrect) return false;
  }
  return true;
}

void AssembleV2MainLogic::OnBeginDragPart(int indexLayer, int position) {
  const GroupLayerModel* layer = LayerInPlay(indexLayer);
  // A press that has armed a turn of the model keeps that finger, so no part may start to move
  // under it.
  if (!layer || sectionRotateStart_ || layer->IsLockedAt(position)) return;

  // The only home that the ray can find is the part's own, and not even that while the part has to wait.
  for (const Ref<Node>& home : layer->colliderParts) home->SetActive(false);
  layer->HomeAt(position).SetActive(CheckAllRequirePartCorrected(layer->PartAt(position)));

  // Holds off the swipe and the zoom while the part moves, and tells OnEndDragPart that this drag
  // was accepted.
  isMovingPart_ = true;
  corouMovingPart_.Stop();
  corouMovingPart_ = StartRoutine(ieMovingPart(indexLayer, position));
}

// Never ends by itself: OnEndDragPart stops it and then reads the last frame's verdict from
// isPosPartCorrect_. The reference to the layer holds because layersModel_ does not grow once the
// model is built.
Routine AssembleV2MainLogic::ieMovingPart(int indexLayer, int position) {
  const GroupLayerModel& layer = layersModel_[indexLayer];
  Node& part = layer.PartAt(position);
  // A turn that is still under way would carry the part off its start turn.
  FinishTweens(*layer.pointContainHorizontal);
  FinishTweens(part);
  const Lift lift(part);
  part.SetParent(layer.pointContainHorizontal.Get());

  for (float held = 0;; co_await NextFrame{}) {
    // The hold stands left of the && so that it runs in each frame, even when the layer is turned
    // to a step at which the part doesn't fit.
    isPosPartCorrect_ =
        HoldAbovePointer(part, layer.HomeAt(position)) && layer.FitsAtStep(position, layer.currentMarkAngle);
    lift.Apply(part, kOne);
    // Counts unbroken time at the right place; a single frame off it starts the count again from
    // 0.
    held = isPosPartCorrect_ ? held + GetWorld().GetTime().delta : 0;
    // A hinted part already blinks through hintedPartBlink, and a second fade on the same part
    // would compete with it.
    const bool isHinted = layer.isShowingHint && layer.indexPartShowingHint == position;
    if (held < GameConfig::TIME_START_SHOW_HIGHLIGHT) {
      highlight_.Stop();
    } else if (!highlight_.IsOn() && !isHinted) {
      highlight_.FadeOut(part, colorHighlight, kHighlightSeconds);
    }
  }
}

void AssembleV2MainLogic::OnEndDragPart(int indexLayer, int position) {
  GroupLayerModel* layer = LayerInPlay(indexLayer);
  // An end without an accepted beginning, such as for a locked part, finds the flag false and
  // changes nothing.
  if (!layer || !std::exchange(isMovingPart_, false)) return;
  corouMovingPart_.Stop();
  if (std::exchange(isPosPartCorrect_, false)) {
    PlacePart(*layer, position);
  } else {
    ReturnPart(*layer, position);
  }
}

void AssembleV2MainLogic::PlacePart(GroupLayerModel& layer, int position) {
  // Placing any part of the layer ends its hint, even when the hint was for another part.
  if (layer.isShowingHint) StopHint(layer);
  highlight_.Stop();
  PlayPlacedSound();
  Glide(
      {&layer.PartAt(position)}, [&] { SetPartCorrect(layer, position, true); }, kSnapSwell);
  // Recorded before the completeness check and the progress count below, which have to include
  // this part.
  layer.steps.push_back(position);
  CheckLayerComplete(layer);
  SpawnPlacedEffect(layer.HomeAt(position));
  Screens().uIGameplayV2->UpdateUIProcess(layer.indexLayer, layer.PartCorrect(), layer.MaxPart());
}

void AssembleV2MainLogic::SetPartCorrect(const GroupLayerModel& layer, int position, bool updateList) {
  Node& part = layer.PartAt(position);
  KillTweens(part);
  part.SetTag(Tags::PartCorrect);
  // The home's local position is measured in the layer object, so the part must become its child
  // before it takes that pose.
  part.SetParent(&layer.LayerObject());
  part.SetLocalPose(layer.HomeAt(position).LocalPosition());
  if (updateList) Screens().uIGameplayV2->RemovePartScrollView(layer.indexLayer, position);
}

void AssembleV2MainLogic::ReturnPart(const GroupLayerModel& layer, int position) {
  // Comes before the start turn is given, or a tween still running could overwrite that turn.
  FinishTweens(layer.PartAt(position));
  layer.GiveStartTurn(position);
  Screens().uIGameplayV2->RevertPartToScrollView(layer.PartAt(position), layer.indexLayer, position);
}

void AssembleV2MainLogic::CheckLayerComplete(const GroupLayerModel& layer) {
  if (!layer.IsComplete()) return;
  if (const Ref<Node> copy = layer.LayerObject().Require<LayerModelConfig>().linkObjectScrollview) {
    copy->Require<LayerModelConfig>().ActiveLayer();
    Events().onLayerComplete(layer.indexLayer, true);
  }
  if (layer.isLayerMain) Events().onEndGame(true);
}

}  // namespace kitbloom
