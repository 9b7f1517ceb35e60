// The real program in a real window, played with the real mouse. A twin of it runs unseen under a Driver and
// is given the same clicks. The twin knows where a control is and what it looks like, so each click waits
// until the window shows that control, however slow the machine is.
#pragma once

#include <string>

#include "player/game.h"
#include "support/virtual_desktop.h"

namespace kitbloom {

class RealWindow {
 public:
  static constexpr Size kSize{360, 640};

  /// The window must fill the desktop, and its game be in the same state as the twin.
  RealWindow(const VirtualDesktop& desktop, Game& twin) : desktop_(desktop), twin_(twin) {}

  /// These throw when the window doesn't come to show the control as the twin does.
  void Await(const Target& control);
  void Click(const Target& control);

 private:
  const VirtualDesktop& desktop_;
  Game& twin_;
};

}  // namespace kitbloom
