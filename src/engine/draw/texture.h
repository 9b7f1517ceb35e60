// Pictures that can be drawn, and the named regions of them that images show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/picture.h"

namespace kitbloom {

/// From the top left corner. `max` is the first column and row beyond it.
struct PixelArea {
  Size min{0};
  Size max{0};
};

/// A texture made from a file holds no pixels: a renderer decodes it when it is first drawn, so a catalogue
/// full of thumbnails costs nothing until it is scrolled into view.
class Texture {
 public:
  explicit Texture(Picture picture);
  /// `pngPath` must stay readable. Throws when it is no PNG file.
  explicit Texture(std::string pngPath);

  Size PixelSize() const { return size_; }
  std::shared_ptr<const Picture> Pixels() const;
  /// The same pixels, the caller's own to change. A file's are decoded straight into them, so that no second
  /// copy of a large picture is held meanwhile.
  Picture PixelsCopy() const;
  /// For textures made from a picture: its pixels, of which those in `area` may be changed before the next
  /// draw.
  Picture& Edit(PixelArea area);
  /// Grows with every Edit, which tells a renderer that its copy is stale.
  std::size_t Revision() const { return edits_.size(); }
  /// Around all that was edited after an earlier revision.
  PixelArea EditedSince(std::size_t revision) const;

 private:
  std::shared_ptr<Picture> picture_;
  std::string path_;
  Size size_;
  std::vector<PixelArea> edits_;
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
