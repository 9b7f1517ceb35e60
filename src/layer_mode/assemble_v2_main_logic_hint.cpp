// The three helps, each for one layer: the hint, the button that then places its part, and the undo.
#include "core/game_config.h"
#include "core/game_events.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "layer_mode/ui_gameplay_v2.h"

namespace kitbloom {
namespace {

constexpr Color colorTransparent = Color::From({255, 255, 255, 50});
constexpr float kBlinkSeconds = 1;

}  // namespace

void AssembleV2MainLogic::OnShowHint(int indexLayer, int position) {
  GroupLayerModel* layer = LayerInPlay(indexLayer);
  if (!layer) return;
  // Both refusals return before a hint is taken from the player's stock.
  if (layer->IsComplete() || layer->isShowingHint) {
    const char* toast = layer->IsComplete() ? "Group is completed!" : "Hint is showing!";
    return Popups().ShowPopupText(toast, CanvasType::CanvasPopupGameplay);
  }

  const Node& part = layer->PartAt(position);
  Prefs().AddHint(-1);
  layer->isShowingHint = true;
  layer->indexPartShowingHint = position;
  layer->corouShowAutoAssemble = StartRoutine(ieOfferAutoAssemble(indexLayer));
  // Turns the layer at once to the step at which the part fits; with quarter turns, a start turn
  // of 270 degrees gives step 3.
  TurnLayer(*layer, RoundToInt(layer->StartTurnAt(position) / GroupLayerModel::kStepAngle), 0);

  Node& ghost = part.Copy(layer->pointContainHorizontal.Get());
  // The layer object lies at the pivot's origin, so the home's local position holds for a child of
  // the pivot as well.
  ghost.SetLocalPose(layer->HomeAt(position).LocalPosition());
  layer->hintObjectTemp = ghost;
  Blink().FadeIn(ghost, colorTransparent, kBlinkSeconds);
  layer->hintedPartBlink.FadeOut(part, colorTransparent, kBlinkSeconds);
}

// A routine of the controller, so that it ends with its game.
Routine AssembleV2MainLogic::ieOfferAutoAssemble(int indexLayer) {
  co_await Seconds{GameConfig::DelayShowAssemble};
  Events().onShowAssembleV2(indexLayer, true);
}

// Needs a hint that is showing, since it destroys the ghost without a test; the callers check
// isShowingHint first.
void AssembleV2MainLogic::StopHint(GroupLayerModel& layer) {
  layer.isShowingHint = false;
  layer.hintedPartBlink.Stop();
  layer.hintObjectTemp->Destroy();
  // This also comes back to OnShowAssemble, which cancels the offer if its delay is still running.
  // Otherwise the button would appear for a hint that is gone.
  Events().onShowAssembleV2(layer.indexLayer, false);
}

void AssembleV2MainLogic::OnShowAssemble(int indexLayer, bool isShow) {
  if (!isShow) layersModel_.at(indexLayer).corouShowAutoAssemble.Stop();
}

void AssembleV2MainLogic::OnAutoAssemble(int indexLayer) {
  GroupLayerModel* layer = LayerInPlay(indexLayer);
  if (layer && layer->isShowingHint) PlacePart(*layer, layer->indexPartShowingHint);
}

void AssembleV2MainLogic::OnBackStep(int indexLayer) {
  GroupLayerModel* layer = LayerInPlay(indexLayer);
  // A complete layer can't be undone, because its copy may already be placed in a later one.
  if (!layer || layer->steps.empty() || layer->IsComplete()) return;
  // While a hint shows, the undo takes back the hint and leaves the steps alone.
  if (layer->isShowingHint) return StopHint(*layer);

  // The latest part goes first: steps 2, 0, 1 give back 1 and leave 2, 0. So a part is not taken
  // from under one placed after it in this layer.
  const int position = layer->steps.back();
  layer->steps.pop_back();
  // Parts that require this one have to wait again, as CheckAllRequirePartCorrected goes by the
  // tag.
  layer->PartAt(position).SetTag(Tags::PartInCorrect);
  ReturnPart(*layer, position);
  Screens().uIGameplayV2->UpdateUIProcess(indexLayer, layer->PartCorrect(), layer->MaxPart());
}

}  // namespace kitbloom
