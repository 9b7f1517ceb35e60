// A texture that glyphs are drawn into as they are first needed. Nothing is ever taken off a page: when it is
// full a new one is begun, and the old one lives for as long as some text still shows it.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/ui/type/font.h"

namespace kitbloom {

class GlyphPage {
 public:
  struct Key {
    const Font* font;
    unsigned glyph;
    int pixelsPerEm;
    /// Half pixels that the shape is grown by, for an outline.
    int growth;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    /// In ems from the pen; of no size for a space.
    Rect area;
    Rect uv;
  };

  GlyphPage();

  /// Null when there is no room left for it.
  const Glyph* Fetch(const Key& key);
  SharedTexture GetTexture() const { return texture_; }

 private:
  /// Glyphs of about one height, side by side.
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  /// The top left corner of a free area.
  std::optional<Size> Reserve(Size size);

  std::shared_ptr<Texture> texture_;
  std::map<Key, Glyph> glyphs_;
  std::vector<Shelf> shelves_;
};

}  // namespace kitbloom
