// What the popups ask of the two in-game screens, which live on a higher floor.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class PlayScreen : public BaseUI {
 public:
  /// Enters this screen as UIMgr::playScreen.
  void OnShown() override;

  /// In the scene.
  virtual Vec3 HintButtonPosition() const = 0;
};

}  // namespace kitbloom
