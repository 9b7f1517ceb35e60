#include "core/data/game_data_mgr.h"

#include "core/data/model_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace kitbloom {

GameDataMgr::GameDataMgr(GameMgr& gameMgr)
    : gameMgr(gameMgr), dataCategoryV1(gameMgr), dataCategoryV2(gameMgr), dataDailyReward(gameMgr) {
  World::Current().GetResources().AddComponentReader("ModelConfig", ModelConfig::Read);
}

Catalogue* GameDataMgr::CurrentCatalogue() {
  const PlayMode mode = gameMgr.generalVariables->playMode;
  if (mode == PlayMode::SliceModel) return &dataCategoryV1;
  return mode == PlayMode::FixedModel ? &dataCategoryV2 : nullptr;
}

}  // namespace kitbloom
