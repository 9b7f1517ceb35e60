// Offers a hint for a video. The game stays paused until the popup closes.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class PopupWatchVideoHint final : public BaseUI {
  void SetUIEvents() override;
  void SetlocalizeText() override;

  void GrantHint() const;
  void Resume() const;
};

}  // namespace kitbloom
