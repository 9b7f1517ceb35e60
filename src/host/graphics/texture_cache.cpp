#include "host/graphics/texture_cache.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/device/log.h"

namespace kitbloom {
namespace {

/// Premultiplying a few rows at a time saves a second copy of a whole atlas.
constexpr int kRowsPerStrip = 64;
/// Beyond an eighth of their size, the sprites of an atlas would bleed into each other.
constexpr int kLastMipLevel = 3;

Color32 Premultiplied(Color32 c) {
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
  return c.a == 255 ? c : Color32{scaled(c.r), scaled(c.g), scaled(c.b), c.a};
}

std::shared_ptr<const Picture> PixelsOrNothing(const Texture& texture) {
  try {
    return texture.Pixels();
  } catch (const std::exception& error) {
    LogWarning("a picture can't be shown: {}", error.what());
    return std::make_shared<Picture>(Size(1, 1));
  }
}

}  // namespace

void TextureCache::Copy::Bind(bool minified) {
  glBindTexture(GL_TEXTURE_2D, name_);
  if (minified && !std::exchange(mipmapped_, true)) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureCache::Copy::Upload(const Texture& texture) {
  const auto picture = PixelsOrNothing(texture);
  const int width = picture->width;
  Bind(false);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, picture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

  std::vector<Color32> strip(static_cast<std::size_t>(width) * kRowsPerStrip);
  for (int y = 0; y < picture->height; y += kRowsPerStrip) {
    const int rows = std::min(kRowsPerStrip, picture->height - y);
    std::ranges::transform(std::span(picture->pixels).subspan(y * width, rows * width), strip.begin(),
                           Premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }

  revision_ = texture.Revision();
  bytes_ = picture->pixels.size() * sizeof(Color32);
  opaque_ = std::ranges::all_of(picture->pixels, [](Color32 pixel) { return pixel.a == 255; });
  mipmapped_ = false;
}

void TextureCache::BeginFrame() {
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source_.expired(); });

  std::size_t idleBytes = 0;
  for (const auto& [texture, copy] : copies_) idleBytes += copy.lastFrame_ < frame_ ? copy.bytes_ : 0;
  while (idleBytes > kIdleBudget) {
    const auto oldest =
        std::ranges::min_element(copies_, {}, [](const auto& entry) { return entry.second.lastFrame_; });
    idleBytes -= oldest->second.bytes_;
    copies_.erase(oldest);
  }
  ++frame_;
}

TextureCache::Copy& TextureCache::Fetch(const SharedTexture& texture) {
  Copy& copy = copies_[texture.get()];
  if (copy.revision_ != texture->Revision()) {
    copy.source_ = texture;
    copy.Upload(*texture);
  }
  copy.lastFrame_ = frame_;
  return copy;
}

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, copy] : copies_) bytes += copy.bytes_;
  return bytes;
}

}  // namespace kitbloom
