// The state of the tutorial that guides a new player's first slice-model game. The step reached lives only in
// memory; that the last one was reached is stored.
#pragma once

#include <string>
#include <vector>

namespace kitbloom {

class GameMgr;

class TutorialMgr {
 public:
  explicit TutorialMgr(GameMgr& gameMgr);

  /// Raises onRunTutStep with the current step.
  void StarTut() const;
  /// Raises it with the next.
  void NextStepTut();
  /// Whether the tutorial runs and stands at `step`.
  bool IsAtStep(int step) const { return isRunningTut && currentStep == step; }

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
