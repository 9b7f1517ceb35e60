// The slice-model controller's share of the tutorial.
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/tutorial_mgr.h"
#include "slice_mode/assemble_v1_main_logic.h"

namespace kitbloom {

void AssembleV1MainLogic::BeginTutorial() {
  Popups().ShowPopup(PopupName::UITutorial, CanvasType::CanvasPopupGameplay);
  Tutorial().StarTut();
}

bool AssembleV1MainLogic::TutorialAllows(Swipe swipe) {
  if (!Tutorial().isRunningTut) return true;
  switch (Tutorial().Step()) {
    case TutorialStep::TurnModel:
      return swipe == Swipe::Left;
    case TutorialStep::TiltModel:
      return swipe == Swipe::Down;
    case TutorialStep::Preview:
    case TutorialStep::EasyMode:
      return true;
    default:
      return false;
  }
}

// Whoever quits the tutorial isn't made to sit through it again.
void AssembleV1MainLogic::OnApplicationQuit() {
  AssembleLogic::OnApplicationQuit();
  if (!Prefs().IsTutorialDone()) Prefs().SetIsTutorialDone(true);
}

}  // namespace kitbloom
