// The settings popup: the options that the pause popup has too, the language, and the way to the store page.
#pragma once

#include "shop_popups/options_screen.h"

namespace kitbloom {

class UISetting final : public OptionsScreen {
 public:
  void OnCreated() override;

 private:
  void SetUIEvents() override;
  void SetlocalizeText() override;
};

}  // namespace kitbloom
