/*
 * Fits the shared victory screen to the layered mode by giving it a reward range, a catalogue and
 * texts.
 */
#include "layer_mode/ui_sumary_v2.h"

#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"

namespace kitbloom {

UISumaryV2::UISumaryV2()
    : VictoryScreen(
          {.replayWithVideo = {GameConfig::MIN_REWARD_GOLD_REPLAY, GameConfig::MAX_REWARD_GOLD_REPLAY}}) {}

void UISumaryV2::OnCreated() {
  VictoryScreen::OnCreated();
  Screens().uISumaryV2 = this;
}

// The same catalogue from which UIGameplayV2 takes the current model.
Catalogue& UISumaryV2::GetCatalogue() const {
  return GameMgr::Instance().gameDataMgr->dataCategoryV2;
}

std::string UISumaryV2::NoVideoText() const {
  return GameConfig::TEXT_VIDEO_NOT_AVAILABLE;
}

}  // namespace kitbloom
