/*
 * Wraps one FreeType face: the constructor opens it and takes the kerning table and the unscaled
 * measures, and the queries then answer in ems by way of emsPerUnit_. Render sets a pixel size on
 * the face, which holds a single size and glyph slot, so it copies out what it draws.
 */
#include "engine/ui/type/font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

namespace kitbloom {
namespace {

/// FreeType's lengths are in 64ths of a pixel.
constexpr float kSubpixels = 64;

std::string LoadTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  // Without a buffer FreeType only reports the length. A font that lacks the table gives an empty
  // string, in which Kerning finds no pairs.
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
  std::string table(length, '\0');
  FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(table.data()), &length);
  return table;
}

void Grow(FT_Glyph& shape, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(shape->library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, RoundToInt(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // Destroying replaces the shape with the grown one and frees the old. When no stroker can be
  // made, the glyph stays as it was.
  FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& drawn) {
  const FT_Bitmap& bitmap = drawn.bitmap;
  GlyphBitmap copy{{bitmap.width, bitmap.rows}, {drawn.left, drawn.top}};
  for (std::ptrdiff_t y = 0; y < bitmap.rows; ++y) {
    // The pitch can exceed the width or be negative, so rows are copied one at a time.
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    copy.coverage.insert(copy.coverage.end(), row, row + bitmap.width);
  }
  return copy;
}

}  // namespace

void Font::Release::operator()(FT_LibraryRec_* library) const {
  FT_Done_FreeType(library);
}

Font::Font(const std::string& path) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType can't start");
  // Owned from here on, so the throw below still closes the library, and with it any face.
  library_.reset(library);
  if (FT_New_Face(library, path.c_str(), 0, &face_) != 0)
    throw std::runtime_error("can't read the font " + path);

  kerning_ = Kerning(LoadTable(face_, TTAG_GPOS));
  emsPerUnit_ = 1.f / static_cast<float>(face_->units_per_EM);
  FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE);
  capHeight_ = static_cast<float>(face_->glyph->metrics.horiBearingY) * emsPerUnit_;
}

unsigned Font::GlyphOf(char32_t character) const {
  const unsigned glyph = FT_Get_Char_Index(face_, character);
  return glyph != 0 ? glyph : FT_Get_Char_Index(face_, '?');
}

float Font::Advance(unsigned glyph) const {
  FT_Fixed units = 0;
  FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units) * emsPerUnit_;
}

float Font::KerningBetween(unsigned left, unsigned right) const {
  return static_cast<float>(kerning_.Between(left, right)) * emsPerUnit_;
}

GlyphBitmap Font::Render(unsigned glyph, int pixelsPerEm, float growth) const {
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm) != 0 ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face_->glyph, &shape) != 0) {
    return {};
  }
  if (growth > 0) Grow(shape, growth);
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  GlyphBitmap bitmap = drawn ? CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
  // The shape is now the bitmap or, if drawing failed, still the outline; either is freed here.
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace kitbloom
