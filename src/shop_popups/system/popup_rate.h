// Asks for a rating in the store. Once the player has gone there it is never opened again.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class PopupRate final : public BaseUI {
  void SetUIEvents() override;
  void SetlocalizeText() override;
};

}  // namespace kitbloom
