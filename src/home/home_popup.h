// Where the home screens open their popups.
#pragma once

#include "core/screens/popup_mgr.h"

namespace kitbloom {

inline Node& ShowHomePopup(PopupName name) {
  return Popups().ShowPopup(name, CanvasType::CanvasPopupHome);
}

}  // namespace kitbloom
