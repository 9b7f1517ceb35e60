/*
 * Fits the shared victory screen to this mode by handing the base its gold ranges and overriding
 * where the catalogue and the texts come from.
 */
#include "slice_mode/ui_sumary_v1.h"

#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/screens/ui_mgr.h"
#include "core/text/localize_mgr.h"

namespace kitbloom {

// Each pair holds the least and the most gold for a replay, without a video and with one.
UISumaryV1::UISumaryV1()
    : VictoryScreen(
          {.replay = {GameConfig::MIN_REWARD_GOLD_REPLAY_DEF, GameConfig::MAX_REWARD_GOLD_REPLAY_DEF},
           .replayWithVideo = {GameConfig::MIN_REWARD_GOLD_REPLAY_ADS,
                               GameConfig::MAX_REWARD_GOLD_REPLAY_ADS},
           .bonusNamesTotal = true}) {}

void UISumaryV1::OnCreated() {
  VictoryScreen::OnCreated();
  // Registers this screen with the screen manager, after the base has set itself up.
  Screens().uISumaryV1 = *this;
}

Catalogue& UISumaryV1::GetCatalogue() const {
  return GameMgr::Instance().gameDataMgr->dataCategoryV1;
}

std::string UISumaryV1::NoVideoText() const {
  return Variables().TEXT_VIDEO_NOT_AVAILABLE;
}

std::string UISumaryV1::PictureSavedText() const {
  return LocalizeMgr::GetLocalizeString("save_image_done");
}

void UISumaryV1::SetlocalizeText() {
  Localize("txt_title", "well_done");
  Localize("bt_next/txt_next", "next");
}

}  // namespace kitbloom
