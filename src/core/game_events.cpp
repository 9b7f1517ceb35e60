/*
 * Adds its own listeners in the constructor, before others can reach the finished bus, and uses
 * them to keep the pause flag and the time scale in step.
 */
#include "core/game_events.h"

#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "engine/scene/world.h"

namespace kitbloom {

GameEvents::GameEvents(GameMgr& gameMgr) : gameMgr_(gameMgr) {
  AddDefaulEvent();
}

void GameEvents::AddDefaulEvent() {
  onPauseGame.Add([this] { SetPaused(true); });
  for (Event<>* event : {&onResumeGame, &onRestart, &onLeaveGameplay}) {
    event->Add([this] { SetPaused(false); });
  }
}

void GameEvents::SetPaused(bool paused) const {
  gameMgr_.generalVariables->isPauseGame = paused;
  gameMgr_.GetWorld().SetTimeScale(paused ? 0 : 1);
}

GameEvents& Events() {
  // The bus is null until BuildManagers makes it, so managers built earlier can't use this in
  // their constructors.
  return *GameMgr::Instance().gameEvents;
}

}  // namespace kitbloom
