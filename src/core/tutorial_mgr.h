// The state of the tutorial that guides a new player's first slice-model game. The step reached lives only in
// memory; that the last one was reached is stored.
#pragma once

#include <string>
#include <vector>

namespace kitbloom {

class GameMgr;

/// What the player is asked to do, in order from step 0.
enum class TutorialStep {
  PlaceFirstPart,
  TurnModel,
  TiltModel,
  TurnPart,
  PlaceSecondPart,
  Preview,
  Hint,
  EasyMode
};

class TutorialMgr {
 public:
  explicit TutorialMgr(GameMgr& gameMgr);

  /// Raises onRunTutStep with the current step.
  void StarTut() const;
  /// Raises it with the next.
  void NextStepTut();
  /// Goes on to the next step if the tutorial was waiting for this one.
  void Achieve(TutorialStep step);
  /// Skips the steps that are left, if there are any.
  void EndTut() const;
  /// Until a step says otherwise, no slot may be pressed and no part turned.
  void LockList();
  /// Only while the tutorial runs.
  TutorialStep Step() const { return static_cast<TutorialStep>(currentStep); }

  int currentStep = 0;
  bool isRunningTut = false;
  /// The number of steps; 0 when the tutorial was done before this run.
  int maxStep = 0;
  /// The list position of the only slot that may be pressed while the tutorial runs; -1 for none.
  int indexPartTut = 0;
  /// Whether a tap on a slot must not turn its part.
  bool isLockRotatePart = false;
  /// The steps' texts, in the language of start-up, which is English.
  std::vector<std::string> TutDescriptions;

 private:
  void OnRunTutStep(int step);

  GameMgr& gameMgr_;
};

TutorialMgr& Tutorial();

}  // namespace kitbloom
