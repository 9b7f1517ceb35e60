// A toast: one short text, which PopupMgr shows and takes away again.
#pragma once

#include <string>

#include "core/screens/base_ui.h"

namespace kitbloom {

class PopupText : public BaseUI {
 public:
  void SetContent(std::string text) const { SetText("txt_content", std::move(text)); }
};

}  // namespace kitbloom
