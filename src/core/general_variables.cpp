/*
 * Sets the two folder paths at construction, from the device's data folder, and leaves the
 * translated text to InitVariable, so that text is empty until InitVariable has run.
 */
#include "core/general_variables.h"

#include "core/game_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/device/services.h"
#include "engine/scene/world.h"

namespace kitbloom {

GeneralVariables::GeneralVariables(GameMgr& gameMgr) {
  const std::string dataFolder = gameMgr.GetWorld().GetDevice().system.DataFolder();
  Path_Asset_Bundle = dataFolder + "/Asset Bundle/";
  Path_Share_Save = dataFolder + "/Share files/";
}

void GeneralVariables::InitVariable() {
  TEXT_VIDEO_NOT_AVAILABLE = LocalizeMgr::GetLocalizeString("video_ads_error");
}

GeneralVariables& Variables() {
  return *GameMgr::Instance().generalVariables;
}

}  // namespace kitbloom
