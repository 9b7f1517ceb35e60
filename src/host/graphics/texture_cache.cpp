#include "host/graphics/texture_cache.h"

#include <algorithm>

#include "engine/device/log.h"

namespace kitbloom {
namespace {

/// Beyond an eighth of their size, the sprites of an atlas would bleed into each other.
constexpr int kLastMipLevel = 3;

Color32 Premultiplied(Color32 c) {
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
  return c.a == 255 ? c : Color32{scaled(c.r), scaled(c.g), scaled(c.b), c.a};
}

Picture PremultipliedPixels(const Texture& texture) {
  try {
    Picture picture = *texture.Pixels();
    for (Color32& pixel : picture.pixels) pixel = Premultiplied(pixel);
    return picture;
  } catch (const std::exception& error) {
    LogWarning("a picture can't be shown: {}", error.what());
    return Picture({1, 1});
  }
}

Picture Halved(const Picture& picture) {
  Picture half(glm::max(Size(picture.width, picture.height) / 2, 1));
  const int right = picture.width > 1 ? 1 : 0, down = picture.height > 1 ? 1 : 0;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Color32 a = picture.At(2 * x, 2 * y), b = picture.At(2 * x + right, 2 * y);
      const Color32 c = picture.At(2 * x, 2 * y + down), d = picture.At(2 * x + right, 2 * y + down);
      const auto mean = [&](std::uint8_t Color32::*channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
      };
      half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

}  // namespace

void TextureCache::Copy::Upload(const Texture& texture) {
  Picture picture = PremultipliedPixels(texture);
  if (detail == Detail::Half) picture = Halved(picture);
  revision = texture.Revision();
  bytes = picture.pixels.size() * sizeof(Color32);
  opaque = std::ranges::all_of(picture.pixels, [](Color32 pixel) { return pixel.a == 255; });

  const int lastLevel = detail == Detail::Half ? kLastMipLevel - 1 : kLastMipLevel;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
  for (int level = 0; level <= lastLevel; ++level) {
    if (level > 0) picture = Halved(picture);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
  }
}

void TextureCache::BeginFrame() {
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });

  std::size_t idleBytes = 0;
  for (const auto& [texture, copy] : copies_) idleBytes += copy.lastFrame < frame_ ? copy.bytes : 0;
  while (idleBytes > kIdleBudget) {
    const auto oldest =
        std::ranges::min_element(copies_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    idleBytes -= oldest->second.bytes;
    copies_.erase(oldest);
  }
  ++frame_;
}

bool TextureCache::Bind(const SharedTexture& texture, Detail detail) {
  Copy& copy = copies_[texture.get()];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  if (copy.revision != texture->Revision() || copy.detail < detail) {
    copy.source = texture;
    copy.detail = std::max(copy.detail, detail);
    copy.Upload(*texture);
  }
  copy.lastFrame = frame_;
  return copy.opaque;
}

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, copy] : copies_) bytes += copy.bytes;
  return bytes;
}

}  // namespace kitbloom
