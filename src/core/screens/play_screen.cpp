/*
 * Records whichever in-game screen is shown as the current one.
 */
#include "core/screens/play_screen.h"

#include "core/screens/ui_mgr.h"

namespace kitbloom {

void PlayScreen::OnShown() {
  Screens().playScreen = *this;
}

}  // namespace kitbloom
