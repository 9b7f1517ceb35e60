// The rules that the game's fonts set for texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kitbloom {

/// Use it on one thread at a time.
class Lettering {
 public:
  /// Opens the fonts in the content folder.
  explicit Lettering(const std::string& contentFolder);
  ~Lettering();

  /// Throws unless every font can show all of the UTF-8 text.
  void RequireGlyphs(const std::string& text) const;
  /// Throws unless the names fit a strip of that many tabs at the smallest size of text.
  void RequireFitOnTabs(const std::vector<std::string>& names) const;

 private:
  struct Fonts;

  std::unique_ptr<Fonts> fonts_;
};

}  // namespace kitbloom
