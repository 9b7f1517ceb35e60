/*
 * Backs a texture by pixels in memory or by a path whose file is decoded anew at each request, and
 * logs edited areas so that a revision is an index into that log.
 */
#include "engine/draw/texture.h"

#include <stdexcept>

#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"

namespace kitbloom {

Texture::Texture(Picture picture)
    : picture_(std::make_shared<Picture>(std::move(picture))), size_(picture_->width, picture_->height) {}

Texture::Texture(std::string pngPath) : path_(std::move(pngPath)), size_(ReadPngSize(path_)) {}

std::shared_ptr<const Picture> Texture::Pixels() const {
  return picture_ ? picture_ : std::make_shared<Picture>(DecodePicture(ReadWholeFile(path_)));
}

Picture Texture::PixelsCopy() const {
  return picture_ ? *picture_ : DecodePicture(ReadWholeFile(path_));
}

Picture& Texture::Edit(PixelArea area) {
  if (!picture_) throw std::logic_error("the texture " + path_ + " is a file and can't be edited");
  edits_.push_back(area);
  return *picture_;
}

// With areas 0 to 4 logged, revision 3 joins areas 3 and 4. Revision 5, the current one, has no
// area, so at() throws.
PixelArea Texture::EditedSince(std::size_t revision) const {
  PixelArea all = edits_.at(revision);
  for (; revision < edits_.size(); ++revision) {
    all = {glm::min(all.min, edits_[revision].min), glm::max(all.max, edits_[revision].max)};
  }
  return all;
}

Sprite Sprite::Whole(SharedTexture texture) {
  const Size size = texture->PixelSize();
  return {std::move(texture), {0, 0}, size};
}

// Rows count downwards, so `min` takes the lower edge: origin (10, 20) and size (30, 40) in 100 by
// 200 pixels give (0.1, 0.3) and (0.4, 0.1).
Rect Sprite::Uv() const {
  const Vec2 whole = texture->PixelSize();
  return {Vec2(origin.x, origin.y + size.y) / whole, Vec2(origin.x + size.x, origin.y) / whole};
}

}  // namespace kitbloom
