// The popup over a paused game: the options, and the ways to go on, start again or leave.
#pragma once

#include "shop_popups/options_screen.h"

namespace kitbloom {

class PopupPause final : public OptionsScreen {
  void SetUIEvents() override;
  void SetlocalizeText() override;
  void OnDarkModeSwitched() override;

  void CloseAfter(const Event<>& event) const;
};

}  // namespace kitbloom
