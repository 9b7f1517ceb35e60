// Pictures that can be drawn, and the named regions of them that images show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/picture.h"

namespace kitbloom {

/// A texture made from a file holds no pixels: a renderer decodes it when it is first drawn, so a catalogue
/// full of thumbnails costs nothing until it is scrolled into view.
class Texture {
 public:
  explicit Texture(Picture picture);
  /// `pngPath` must stay readable. Throws when it is no PNG file.
  explicit Texture(std::string pngPath);

  Size PixelSize() const { return size_; }
  std::shared_ptr<const Picture> Pixels() const;
  /// For textures made from a picture: its pixels, to be changed before the next draw.
  Picture& Edit();
  /// Grows with every Edit, which tells a renderer that its copy is stale.
  std::uint32_t Revision() const { return revision_; }

 private:
  std::shared_ptr<Picture> picture_;
  std::string path_;
  Size size_;
  std::uint32_t revision_ = 0;
};

using SharedTexture = std::shared_ptr<const Texture>;

/// A value; one without a texture is no sprite.
struct Sprite {
  SharedTexture texture;
  /// The region shown, in pixels from the texture's top left corner.
  Size origin{0};
  Size size{0};

  /// A sprite of all of `texture`.
  static Sprite Whole(SharedTexture texture);

  explicit operator bool() const { return texture != nullptr; }
  /// The region as UiVertex coordinates: `min` belongs at the bottom left corner, `max` at the top right.
  Rect Uv() const;
  bool operator==(const Sprite&) const = default;
};

}  // namespace kitbloom
