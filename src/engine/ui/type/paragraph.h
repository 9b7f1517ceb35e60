// A text as measured letters, and the lines that they make in a given width. Lengths are ems.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/type/font.h"

namespace kitbloom {

class Paragraph {
 public:
  struct Letter {
    char32_t character = 0;
    unsigned glyph = 0;
    /// With the kerning towards the next letter.
    float advance = 0;
  };

  /// Without the spaces and the '\n' at its end.
  struct Line {
    std::span<const Letter> letters;
    float width = 0;
  };

  /// Takes any bytes; those that aren't UTF-8 become '?'.
  Paragraph(std::string_view text, const Font& font);

  /// Lines end at a '\n', after spaces and hyphens, and between Japanese characters, except where that would
  /// begin one with closing punctuation or a small kana, or end one with an opening bracket. A word that is
  /// wider than `width` sticks out, unless `splitsWords`. The lines point into this paragraph.
  std::vector<Line> Break(float width, bool splitsWords) const;

 private:
  /// Where the line that begins at `first` ends.
  std::size_t EndOfLine(std::size_t first, float width, bool splitsWords) const;

  std::vector<Letter> letters_;
};

}  // namespace kitbloom
