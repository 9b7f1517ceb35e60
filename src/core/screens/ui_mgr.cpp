/*
 * Reaches the screen registry through GameMgr, whose uiMgr must exist by then.
 */
#include "core/screens/ui_mgr.h"

#include "core/game_mgr.h"

namespace kitbloom {

UIMgr& Screens() {
  return *GameMgr::Instance().uiMgr;
}

}  // namespace kitbloom
