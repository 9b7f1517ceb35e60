// The flow between home and play. They aren't scenes of their own, but two states of the main scene's
// canvases.
#pragma once

#include "engine/scene/routine.h"

namespace kitbloom {

class GameMgr;

class SceneMgr {
 public:
  explicit SceneMgr(GameMgr& gameMgr) : gameMgr_(gameMgr) {}

  /// Plays the model chosen in GeneralVariables. When it isn't on the device, stays at home and opens the
  /// download popup, or says that there is no network.
  void LoadSceneGameplay();
  /// From start-up or from play, never from home. Whoever leaves play raises onLeaveGameplay first.
  void LoadSceneHome();

 private:
  bool IsChosenModelOnDevice() const;
  void OfferDownload() const;
  void OpenPlayMode() const;
  void AskForRatingWhenDue();
  /// A prompt that hasn't come up or been answered by the time play begins again waits for the next return
  /// home.
  void PutOffRating();
  void OnBackKey() const;

  Routine ieCheckInputHome() const;

  GameMgr& gameMgr_;
  RoutineHandle corouCheckInputHome_;
  /// Set while the rate prompt waits to come up.
  RoutineHandle corouShowRate_;
};

SceneMgr& Scenes();

}  // namespace kitbloom
