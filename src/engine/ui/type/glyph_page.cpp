/*
 * Draws glyphs into one texture and remembers where each went. Fetch answers from glyphs_ if it
 * can; otherwise it renders the glyph, has Reserve find room on a shelf, copies the coverage in,
 * and records the quad in ems with its texture coordinates.
 */
#include "engine/ui/type/glyph_page.h"

#include <utility>

namespace kitbloom {

// In pixels.
constexpr int kPageSide = 1024;
/// Clear around every glyph: the first is part of its quad, for a smooth edge, and the rest keeps neighbours
/// apart when a text is scaled down.
constexpr int kMargin = 2;
constexpr int kShelfStep = 8;

GlyphPage::GlyphPage() : texture_(std::make_shared<Texture>(Picture(Size(kPageSide)))) {}

const GlyphPage::Glyph* GlyphPage::Fetch(const Key& key) {
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;
  const GlyphBitmap bitmap = key.font->Render(key.glyph, key.pixelsPerEm, static_cast<float>(key.growth) / 2);
  // Blank glyphs are recorded too, so they are rendered once and take no room.
  if (bitmap.coverage.empty()) return &glyphs_[key];
  const std::optional<Size> room = Reserve(bitmap.size + 2 * kMargin);
  if (!room) return nullptr;

  const Size corner = *room + kMargin;
  Picture& page = texture_->Edit({corner, corner + bitmap.size});
  auto coverage = bitmap.coverage.begin();
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x)
      page.At(corner.x + x, corner.y + y) = {255, 255, 255, *coverage++};
  }

  const Sprite sprite{texture_, corner - 1, bitmap.size + 2};
  // For a bearing of (3, 40) and a size of 30 by 42, the area runs from (2, -3) to (34, 41), with
  // one clear pixel on each side.
  const Vec2 min(bitmap.bearing.x - 1, bitmap.bearing.y - bitmap.size.y - 1);
  const auto em = static_cast<float>(key.pixelsPerEm);
  return &(glyphs_[key] = {{min / em, (min + Vec2(sprite.size)) / em}, sprite.Uv()});
}

std::optional<Size> GlyphPage::Reserve(Size size) {
  // Rounding lets near heights share a shelf: 45 becomes 48.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height != height || shelf.used + size.x > kPageSide) continue;
    return Size(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > kPageSide || size.x > kPageSide) return {};
  shelves_.push_back({top, height, size.x});
  return Size(0, top);
}

}  // namespace kitbloom
