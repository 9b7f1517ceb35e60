#include "core/tutorial_mgr.h"

#include <iterator>

#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/text/localize_mgr.h"

namespace kitbloom {
namespace {

struct StepRules {
  const char* textKey;
  bool locksRotation;
  /// Whether no slot at all may be pressed. Otherwise the slot that may be stays as it is.
  bool locksList;
};

constexpr StepRules kSteps[] = {
    {"tut_step_1", true, false},   // Place a part.
    {"tut_step_2", true, false},   // Turn the model sideways.
    {"tut_step_3", false, true},   // Tilt it.
    {"tut_step_4", false, false},  // Tap a slot to turn its part.
    {"tut_step_5", true, false},   // Place that part.
    {"tut_step_6", false, true},   // Preview.
    {"tut_step_7", false, true},   // Hint.
    {"tut_step_8", false, true},   // Easy mode.
};

}  // namespace

TutorialMgr::TutorialMgr(GameMgr& gameMgr) : gameMgr_(gameMgr) {
  if (gameMgr.prefsMgr->IsTutorialDone()) return;
  for (const StepRules& step : kSteps)
    TutDescriptions.push_back(LocalizeMgr::GetLocalizeString(step.textKey));
  maxStep = std::size(kSteps);
  gameMgr.gameEvents->onRunTutStep.Add(this, &TutorialMgr::OnRunTutStep);
  isRunningTut = true;
}

void TutorialMgr::StarTut() const {
  gameMgr_.gameEvents->onRunTutStep(currentStep);
}

void TutorialMgr::NextStepTut() {
  gameMgr_.gameEvents->onRunTutStep(++currentStep);
}

void TutorialMgr::Achieve(TutorialStep step) {
  if (isRunningTut && Step() == step) NextStepTut();
}

void TutorialMgr::EndTut() const {
  if (isRunningTut) gameMgr_.gameEvents->onRunTutStep(maxStep);
}

void TutorialMgr::LockList() {
  indexPartTut = -1;
  isLockRotatePart = true;
}

void TutorialMgr::OnRunTutStep(int step) {
  currentStep = step;
  if (step >= maxStep) {
    gameMgr_.prefsMgr->SetIsTutorialDone(true);
    isLockRotatePart = false;
    isRunningTut = false;
  } else if (step >= 0) {
    isLockRotatePart = kSteps[step].locksRotation;
    if (kSteps[step].locksList) indexPartTut = -1;
  }
}

TutorialMgr& Tutorial() {
  return *GameMgr::Instance().tutorialMgr;
}

}  // namespace kitbloom
