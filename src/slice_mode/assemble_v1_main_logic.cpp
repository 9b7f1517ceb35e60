/*
 * Takes a slice-model game from its event subscriptions to its victory. Progress is the length of
 * steps_: after a change to it, ReportProgress updates the screen and raises onEndGame once all
 * parts are placed. That event comes back to OnEndgame, which ends the tutorial, declares the win
 * and sets the model turning.
 */
#include "slice_mode/assemble_v1_main_logic.h"

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/tutorial_mgr.h"
#include "engine/motion/tween.h"
#include "slice_mode/ui_gameplay_v1.h"

namespace kitbloom {
namespace {

/// Seconds of game time.
constexpr float kTutorialDelay = 1;
constexpr float kPresentingSeconds = 1;
constexpr float kOrbitSeconds = 9;
constexpr float kVictoryScale = 1.15f;

}  // namespace

AssembleV1MainLogic::Model& AssembleV1MainLogic::CurrentModel() {
  return GameMgr::Instance().gameDataMgr->dataCategoryV1.GetCurrentModel();
}

UIGameplayV1& AssembleV1MainLogic::Screen() {
  return *Screens().uIGameplayV1;
}

Catalogue& AssembleV1MainLogic::GetCatalogue() const {
  return GameMgr::Instance().gameDataMgr->dataCategoryV1;
}

void AssembleV1MainLogic::OnCreated() {
  GameMgr::Instance().logicV1Controller = *this;
  if (!Tutorial().isRunningTut) return;

  // Locked before the delay, so that the list isn't open in the second before the tutorial begins.
  Tutorial().LockList();
  GameMgr::Instance().DelayActionUseCoroutine(kTutorialDelay, [this] {
    // The tutorial locks the pause button too, so it must not stay on a game that can't be played.
    IsPlaying() ? BeginTutorial() : Tutorial().EndTut();
  });
}

void AssembleV1MainLogic::OnShown() {
  AssembleLogic::OnShown();
  Screen().UpdateUIProcess(PartCorrected(), MaxPartSlice());
}

void AssembleV1MainLogic::AddDelegateEvent() {
  GameEvents& events = Events();
  Subscribe(events.onBeginDragPart, &AssembleV1MainLogic::OnBeginDragPart);
  Subscribe(events.onEndDragPart, &AssembleV1MainLogic::OnEndDragPart);
  Subscribe(events.onEndGame, &AssembleV1MainLogic::OnEndgame);
  Subscribe(events.onUndoStep, &AssembleV1MainLogic::OnBackStep);
  Subscribe(events.onShowHint, &AssembleV1MainLogic::OnShowHint);
  Subscribe(events.onShowPreview, &AssembleV1MainLogic::OnShowPreview);
  Subscribe(events.onSwitchPreview, &AssembleV1MainLogic::OnSwitchPreview);
  Subscribe(events.onSwitchEasymode, &AssembleV1MainLogic::OnSwitchEasyMode);
  Subscribe(events.onAutoAssemble, &AssembleV1MainLogic::OnAutoAssemble);
}

// With 5 slots and steps_ holding 3 and 0, the result is 1, 2, 4.
std::vector<int> AssembleV1MainLogic::LooseSlots() const {
  std::vector<int> slots;
  for (int slot = 0; slot < std::ssize(shuffleIndex_); ++slot) {
    if (std::ranges::find(steps_, slot) == steps_.end()) slots.push_back(slot);
  }
  return slots;
}

void AssembleV1MainLogic::ReportProgress() {
  Screen().UpdateUIProcess(PartCorrected(), MaxPartSlice());
  // A restored game that was already complete passes here too, because SetUp reports once the game
  // is ready.
  if (PartCorrected() == MaxPartSlice()) Events().onEndGame(true);
}

void AssembleV1MainLogic::OnEndgame(bool) {
  Tutorial().EndTut();
  Win(PopupName::UISumaryV1);
  StartOrbit();
}

void AssembleV1MainLogic::StartOrbit() {
  Node& pitch = *pointContainVerticle;
  Node& yaw = *pointContainHorizontal;
  // Hides the cut parts, their homes and the preview, and leaves the uncut copy alone in view.
  for (Node* child : yaw.Children()) child->SetActive(child == done_object_.Get());

  // The same tilt as pitch mark 1, whatever mark the player left.
  TweenLocalRotation(pitch, FromEuler(defEulerAngleModel_), kPresentingSeconds).SetEase(ease::Linear);
  TweenScale(pitch, Vec3(kVictoryScale), kPresentingSeconds).SetEase(ease::Linear);
  const Vec3 start = ToEuler(yaw.LocalRotation());
  // Tweens angles, not a rotation, because a full turn ends in the rotation it began with. From a
  // yaw of 90 it runs to 450, which looks like 90, so the restart shows no jump.
  TweenLocalEuler(yaw, start, start + Vec3(0, 360, 0), kOrbitSeconds)
      .SetEase(ease::Linear)
      .SetLoops(Tween::kForever, Loop::Restart);
}

}  // namespace kitbloom
