/*
 * Lays a string out in its node's rectangle and draws it as textured quads. Refresh does the
 * setting: it breaks and shrinks the text, places a pen for each glyph, and has TakeGlyphs turn
 * these into quads on a glyph page. OnDraw builds vertices from the quads, so moving or tinting a
 * text needs no new setting. Fonts, the current page and the vertex buffer are shared through
 * TypeCase, while each Text holds the texture that its own quads point into.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/draw/painter.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/type/glyph_page.h"
#include "engine/ui/type/paragraph.h"

namespace kitbloom {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.97f;

/// What all texts of a World share.
struct TypeCase {
  std::map<FontWeight, Font> fonts;
  GlyphPage page;
  std::vector<UiVertex> vertices;

  // The font is opened on the first call for its weight. Map entries keep their address, which the
  // keys of GlyphPage and Setting rely on.
  const Font& FontOf(FontWeight weight) {
    const char* file = weight == FontWeight::Bold ? "/Fonts/Bold.otf" : "/Fonts/ExtraBold.otf";
    return fonts.try_emplace(weight, World::Current().GetResources().Folder() + file).first->second;
  }
};

// Glyphs are drawn a little larger than they are shown, so they stay sharp between pixels and need no
// snapping, which would make moving text shiver. Sizes come in steps, so that texts share them.
int PixelsPerEmFor(float shownPixels) {
  constexpr float kOversampling = 1.35f, kStepsPerOctave = 3, kSmallest = 8, kLargest = 256;
  // For 40 shown pixels: 40 * 1.35 is 54, its logarithm times 3 is about 17.3, rounded up to 18,
  // and 2^(18/3) gives 64.
  const float steps =
      std::ceil(std::log2(std::max(shownPixels * kOversampling, kSmallest)) * kStepsPerOctave);
  return RoundToInt(std::min(std::exp2(steps / kStepsPerOctave), kLargest));
}

/// In sizes.
float HeightOf(const std::vector<Paragraph::Line>& lines, const TextStyle& style) {
  return 1 + (static_cast<float>(lines.size()) - 1) * style.lineSpacing;
}

struct Fit {
  float size;
  std::vector<Paragraph::Line> lines;
};

Fit ShrinkToFit(const Paragraph& paragraph, const TextStyle& style, Vec2 room) {
  for (int axis = 0; axis < 2; ++axis) room[axis] = room[axis] > 0 ? room[axis] : kNoLimit;
  const float wrapWidth = style.wraps ? room.x : kNoLimit;
  // A leastScale of 1 skips the loop below, so the text is set at its full size with words split
  // where needed.
  const float least = std::max(style.size * style.leastScale, 1.f);

  for (float size = style.size; size > least; size *= kShrinkStep) {
    // Words stay whole here, so one that is too wide fails the test below and shrinks the text
    // before it is ever split.
    auto lines = paragraph.Break(wrapWidth / size, /*splitsWords=*/false);
    const bool narrow =
        std::ranges::all_of(lines, [&](const auto& line) { return line.width * size <= room.x; });
    // A single line passes whatever its height: only its width can make it shrink.
    if (narrow && (lines.size() <= 1 || HeightOf(lines, style) * size <= room.y))
      return {size, std::move(lines)};
  }
  return {least, paragraph.Break(wrapWidth / least, /*splitsWords=*/true)};
}

}  // namespace

/// Where each glyph's pen stands, in the node's space.
struct Text::Setting {
  const Font& font;
  std::vector<std::pair<unsigned, Vec2>> glyphs;
};

void Text::SetText(std::string text) {
  if (text == text_) return;
  stale_ = true;
  text_ = std::move(text);
  Redraw();
}

void Text::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Redraw();
}

float Text::FittedSize() {
  Refresh();
  return fittedSize_;
}

Rect Text::InkRect() {
  Refresh();
  return ink_;
}

void Text::Refresh() {
  const Rect area = GetRect().LocalRect();
  const int screenWidth = GetWorld().GetCamera().ScreenSize().x;
  if (!stale_ && area == setInto_ && screenWidth == setForScreenWidth_) return;
  stale_ = false;
  setInto_ = area;
  setForScreenWidth_ = screenWidth;

  TypeCase& typeCase = GetWorld().Static<TypeCase>();
  Setting setting{typeCase.FontOf(style_.weight)};
  const Paragraph paragraph(text_, setting.font);
  const auto [size, lines] = ShrinkToFit(paragraph, style_, area.Extent());
  fittedSize_ = size;

  // Every line is one size high, with its capitals in the middle of that.
  Vec2 block(0, HeightOf(lines, style_) * size);
  for (const auto& line : lines) block.x = std::max(block.x, line.width * size);
  // The alignment shares out the spare room, which is negative for a block that overflows: 120
  // wide in 100, centred, it starts 10 before the edge.
  ink_.min = area.min + (area.Extent() - block) * style_.alignment;
  ink_.max = ink_.min + block;
  // With capitals 0.7 high at size 40, the first baseline lies 34 below the top, which leaves 6
  // above the capitals and 6 below them.
  Vec2 pen(0, ink_.max.y - size * (1 + setting.font.CapHeight()) / 2);
  for (const auto& line : lines) {
    pen.x = ink_.min.x + (block.x - line.width * size) * style_.alignment.x;
    for (const auto& letter : line.letters) {
      setting.glyphs.emplace_back(letter.glyph, pen);
      pen.x += letter.advance * size;
    }
    pen.y -= style_.lineSpacing * size;
  }

  // A text is one draw, so its glyphs share a page. One that overflows even a new page is drawn coarser.
  int pixelsPerEm = PixelsPerEmFor(size * static_cast<float>(screenWidth) / kCanvasWidth);
  // Say 64 fails on the shared page: it is tried again on a fresh one, and only then come 32, 16
  // and so on, each on a new page.
  for (bool newPage = false; pixelsPerEm > 0 && !TakeGlyphs(setting, typeCase.page, pixelsPerEm);
       newPage = true) {
    if (newPage) pixelsPerEm /= 2;
    typeCase.page = {};
  }
}

bool Text::TakeGlyphs(const Setting& setting, GlyphPage& page, int pixelsPerEm) {
  page_ = page.GetTexture();
  letters_.clear();
  outlines_.clear();
  const auto take = [&](int growth, std::vector<Quad>& quads) {
    for (const auto& [index, pen] : setting.glyphs) {
      const GlyphPage::Glyph* glyph = page.Fetch({&setting.font, index, pixelsPerEm, growth});
      if (!glyph) return false;
      const Rect area{pen + glyph->area.min * fittedSize_, pen + glyph->area.max * fittedSize_};
      if (area.Width() > 0) quads.push_back({area, glyph->uv});
    }
    return true;
  };
  // Measured against the style's size, so the outline shrinks with the letters. Width 4 at size 40
  // and 64 pixels per em gives 12.8, so 13 half pixels.
  const int growth = RoundToInt(2 * style_.outlineWidth / style_.size * static_cast<float>(pixelsPerEm));
  return take(0, letters_) && (growth <= 0 || take(growth, outlines_));
}

void Text::OnDraw(Painter& painter) {
  if (text_.empty() || color_.a <= 0) return;
  // Text that is out of sight isn't even set.
  const Mat4& toScene = GetNode().LocalToScene();
  const Rect reach = GetRect().LocalRect().Union(ink_);
  if (!painter.Sees(Rect{reach.min - style_.size, reach.max + style_.size}.Transformed(toScene))) return;
  Refresh();

  std::vector<UiVertex>& vertices = GetWorld().Static<TypeCase>().vertices;
  vertices.clear();
  const auto add = [&](const std::vector<Quad>& quads, Vec2 offset, Color tint) {
    if (quads.empty() || tint.a <= 0) return;
    const Color32 packed = tint.Packed();
    for (const auto& [area, uv] : quads) {
      const auto corners = MakeQuad(toScene, {area.min + offset, area.max + offset}, uv, packed);
      vertices.insert(vertices.end(), corners.begin(), corners.end());
    }
  };
  const Color fade = kWhite.WithAlpha(color_.a);
  // Back to front in one batch. The outlines all precede the letters, so no outline covers a
  // neighbouring letter.
  add(outlines_.empty() ? letters_ : outlines_, style_.shadowOffset, style_.shadowColor * fade);
  add(outlines_, {}, style_.outlineColor * fade);
  add(letters_, {}, color_);
  painter.AddQuads(page_, vertices);
}

}  // namespace kitbloom
