#include "bake/output/lettering.h"

#include <algorithm>
#include <bit>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "bake/rule.h"

namespace kitbloom {
namespace {

/// Canvas units.
constexpr float kSmallestText = 34, kStripWidth = 1040, kTabPadding = 24;

std::u32string CodePoints(const std::string& text) {
  std::u32string points;
  for (const unsigned char byte : text) {
    const int ones = std::countl_one(byte);
    if (ones == 1 && !points.empty()) {
      points.back() = points.back() << 6 | (byte & 0x3F);
    } else {
      points.push_back(byte & (0x7F >> ones));
    }
  }
  return points;
}

float Width(FT_Face face, const std::string& text) {
  float units = 0;
  for (const char32_t point : CodePoints(text)) {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, point), FT_LOAD_NO_SCALE, &advance);
    units += static_cast<float>(advance);
  }
  return units * kSmallestText / face->units_per_EM;
}

}  // namespace

struct Lettering::Fonts {
  FT_Library library = nullptr;
  /// Owned by the library.
  std::vector<FT_Face> faces;

  ~Fonts() { FT_Done_FreeType(library); }
};

Lettering::Lettering(const std::string& contentFolder) : fonts_(std::make_unique<Fonts>()) {
  RequireRule(FT_Init_FreeType(&fonts_->library) == 0, "FreeType doesn't start");
  for (const char* weight : {"Bold", "ExtraBold"}) {
    const std::string path = fmt::format("{}/Fonts/{}.otf", contentFolder, weight);
    RequireRule(FT_New_Face(fonts_->library, path.c_str(), 0, &fonts_->faces.emplace_back()) == 0,
                "can't open {}", path);
  }
}

Lettering::~Lettering() = default;

void Lettering::RequireGlyphs(const std::string& text) const {
  for (const char32_t point : CodePoints(text)) {
    const auto shows = [&](FT_Face face) { return FT_Get_Char_Index(face, point) != 0; };
    RequireRule(point == '\n' || std::ranges::all_of(fonts_->faces, shows),
                "the font lacks the glyph U+{:04X} of \"{}\"", static_cast<unsigned>(point), text);
  }
}

void Lettering::RequireFitOnTabs(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    RequireRule(!name.empty(), "a layer has no name");
    RequireGlyphs(name);
    RequireRule(
        Width(fonts_->faces.back(), name) <= kStripWidth / static_cast<float>(names.size()) - kTabPadding,
        "the layer name \"{}\" doesn't fit its tab", name);
  }
}

}  // namespace kitbloom
