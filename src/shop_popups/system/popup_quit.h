// Asks before the back key ends the game.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class PopupQuit final : public BaseUI {
  void SetUIEvents() override;
  void SetlocalizeText() override;
};

}  // namespace kitbloom
