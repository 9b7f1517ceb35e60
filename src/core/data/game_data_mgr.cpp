/*
 * Builds the game's data tables and turns a play mode into its catalogue.
 */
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

Catalogue& GameDataMgr::CatalogueOf(PlayMode mode) {
  if (mode == PlayMode::SliceModel) return dataCategoryV1;
  // Every mode but SliceModel lands here, even None, so CurrentCatalogue must turn None away
  // before it calls this.
  return dataCategoryV2;
}

Catalogue* GameDataMgr::CurrentCatalogue() {
  const PlayMode mode = gameMgr.generalVariables->playMode;
  return mode == PlayMode::None ? nullptr : &CatalogueOf(mode);
}

}  // namespace kitbloom
