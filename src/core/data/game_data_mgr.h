// The owner of the game's data: both catalogues, the daily rewards and the shop's packs.
#pragma once

#include "core/catalogue/data_category_v1.h"
#include "core/catalogue/data_category_v2.h"
#include "core/data/daily_reward_mgr.h"
#include "core/data/data_shop.h"

namespace kitbloom {

enum class PlayMode;

class GameDataMgr {
 public:
  /// Needs the game manager's event bus. The two tables are read at once; the catalogues stay empty until
  /// their LoadData.
  explicit GameDataMgr(GameMgr& gameMgr);

  /// `mode` is one of the two play modes.
  Catalogue& CatalogueOf(PlayMode mode);
  /// The catalogue of GeneralVariables::playMode; null while no mode is chosen.
  Catalogue* CurrentCatalogue();

  GameMgr& gameMgr;
  DataCategoryV1 dataCategoryV1;
  DataCategoryV2 dataCategoryV2;
  DailyRewardMgr dataDailyReward;
  DataShop dataShop;
};

}  // namespace kitbloom
