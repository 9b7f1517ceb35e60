// A real X server of a test's own, with no window manager and a white background.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "process/child_process.h"

namespace kitbloom {

class VirtualDesktop {
 public:
  explicit VirtualDesktop(Size size);

  /// The value for DISPLAY.
  const std::string& Name() const { return name_; }
  /// Runs xdotool with the words of `command` and returns its output. Throws when it fails.
  std::string Xdotool(const std::string& command) const;
  Picture Screenshot() const;

 private:
  Size size_;
  TempFolder folder_;
  ChildProcess server_;
  std::string name_;
};

}  // namespace kitbloom
