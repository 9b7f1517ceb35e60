// One font file, through FreeType. Lengths are ems unless they are said to be pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/type/kerning.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kitbloom {

struct GlyphBitmap {
  Size size{0};
  /// Pixels from the pen to the top left corner, y up.
  Size bearing{0};
  /// Row by row from the top.
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  /// Maps the file and reads only what is asked for. Throws when it is no font.
  explicit Font(const std::string& path);

  /// That of '?' when the font lacks the character.
  unsigned GlyphOf(char32_t character) const;
  float Advance(unsigned glyph) const;
  float KerningBetween(unsigned left, unsigned right) const;
  float CapHeight() const { return capHeight_; }

  /// Unhinted, so that text keeps its shape at every size; grown all round by `growth` pixels.
  GlyphBitmap Render(unsigned glyph, int pixelsPerEm, float growth) const;

 private:
  struct Release {
    void operator()(FT_LibraryRec_* library) const;
  };

  std::unique_ptr<FT_LibraryRec_, Release> library_;
  /// Belongs to the library.
  FT_FaceRec_* face_ = nullptr;
  Kerning kerning_;
  float emsPerUnit_ = 0;
  float capHeight_ = 0;
};

}  // namespace kitbloom
