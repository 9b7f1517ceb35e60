/*
 * Checks texts against the game's two fonts by laying them out as paragraphs and looking at the
 * lines and glyphs that result.
 */
#include "bake/output/lettering.h"

#include <limits>

#include "bake/rule.h"
#include "engine/ui/type/paragraph.h"

namespace kitbloom {
namespace {

/// Canvas units.
constexpr float kSmallestText = 34, kStripWidth = 1040, kTabPadding = 24;

}  // namespace

Lettering::Lettering(const std::string& contentFolder)
    : bold_(contentFolder + "/Fonts/Bold.otf"), extraBold_(contentFolder + "/Fonts/ExtraBold.otf") {}

void Lettering::RequireGlyphs(const std::string& text) const {
  for (const Font* font : {&bold_, &extraBold_}) {
    const Paragraph paragraph(text, *font);
    for (const Paragraph::Line& line : paragraph.Break(std::numeric_limits<float>::max(), false)) {
      for (const Paragraph::Letter& letter : line.letters) {
        // When a character other than the question mark comes out with the question mark's glyph,
        // the font is taken to lack it.
        RequireRule(letter.character == U'?' || letter.glyph != font->GlyphOf(U'?'),
                    "the font lacks the glyph U+{:04X} of \"{}\"", static_cast<unsigned>(letter.character),
                    text);
      }
    }
  }
}

void Lettering::RequireFitOnTabs(const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    RequireRule(!name.empty(), "a layer has no name");
    RequireGlyphs(name);
    // The width is counted in multiples of the text size: four names leave 1040 / 4 - 24 = 236
    // units each, or about 6.9 ems.
    const float ems = (kStripWidth / static_cast<float>(names.size()) - kTabPadding) / kSmallestText;
    RequireRule(Paragraph(name, extraBold_).Break(ems, true).size() == 1,
                "the layer name \"{}\" doesn't fit its tab", name);
  }
}

}  // namespace kitbloom
