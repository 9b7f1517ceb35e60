// The rules that the game's fonts set for texts.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/type/font.h"

namespace kitbloom {

/// Use it on one thread at a time.
class Lettering {
 public:
  explicit Lettering(const std::string& contentFolder);

  /// Throws unless both fonts can show all of the UTF-8 text.
  void RequireGlyphs(const std::string& text) const;
  /// Throws unless the names fit a strip of that many tabs at the smallest size of text.
  void RequireFitOnTabs(const std::vector<std::string>& names) const;

 private:
  Font bold_;
  Font extraBold_;
};

}  // namespace kitbloom
