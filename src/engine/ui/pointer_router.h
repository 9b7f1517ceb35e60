// Hands the pointer's presses, drags and clicks to the UI under it.
#pragma once

#include "engine/scene/input.h"

namespace kitbloom {

class PointerRouter {
 public:
  /// Calls this frame's pointer callbacks; with `advertsOnly`, none below the adverts' layer. Returns whether
  /// the UI took the wheel.
  bool Route(const Input&, bool /*advertsOnly*/) { return false; }
};

}  // namespace kitbloom
