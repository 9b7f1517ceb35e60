/*
 * Keeps GPU copies of textures as premultiplied mipmaps that are made on the CPU. BeginFrame trims
 * the copies, then Bind makes or refreshes one: UploadWhole for a new copy or a finer detail,
 * UploadEdits for pixels changed since the stored revision. Both write to the texture that Bind
 * has just bound, through ForEachMipmap and WritePixels.
 */
#include "host/graphics/texture_cache.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/device/log.h"

namespace kitbloom {
namespace {

/// Beyond an eighth of their size, the sprites of an atlas would bleed into each other.
constexpr int kLastMipLevel = 3;
/// The side of the square of pixels that becomes one in the last mipmap.
constexpr int kBlock = 1 << kLastMipLevel;

/// A pixel with sixteen bits a channel, so that one sum or product works on all four.
using WidePixel = std::uint64_t;
// Times a number below 65536, this puts that number in all four channels: 255 times it is the mask
// of their low bytes.
constexpr WidePixel kEachChannel = 0x0001'0001'0001'0001;

// The shifted copy brings the second and fourth bytes to the upper half, so the channels lie in
// the order first, third, second, fourth. Narrowed undoes just this order.
WidePixel Widened(Color32 pixel) {
  const WidePixel bits = std::bit_cast<std::uint32_t>(pixel);
  return (bits | bits << 24) & 255 * kEachChannel;
}

Color32 Narrowed(WidePixel pixel) {
  // Clears the bits that a caller's right shift has moved in from the neighbouring channel.
  pixel &= 255 * kEachChannel;
  return std::bit_cast<Color32>(static_cast<std::uint32_t>(pixel | pixel >> 24));
}

Color32 Premultiplied(Color32 pixel) {
  // Divides by 255, to the nearest.
  const WidePixel product = Widened({pixel.r, pixel.g, pixel.b, 255}) * pixel.a + 128 * kEachChannel;
  // For 200 at alpha 128, the product is 25600 + 128 = 25728; adding its high byte, 100, and
  // shifting gives 100. The largest value, 65153 + 254, still fits sixteen bits, so nothing
  // carries into the next channel. Alpha went in as 255 and so comes out unchanged.
  return Narrowed((product + (product >> 8 & 255 * kEachChannel)) >> 8);
}

Color32 PremultipliedIfSeeThrough(Color32 pixel) {
  return pixel.a == 255 ? pixel : pixel.a == 0 ? Color32{} : Premultiplied(pixel);
}

// The area must lie within the picture; its max is exclusive.
Picture Premultiplied(const Picture& picture, PixelArea area) {
  Picture part(area.max - area.min);
  for (int y = 0; y < part.height; ++y) {
    const auto row = picture.pixels.begin() + std::ptrdiff_t{area.min.y + y} * picture.width;
    std::transform(row + area.min.x, row + area.max.x, &part.At(0, y), PremultipliedIfSeeThrough);
  }
  return part;
}

// In place, so that a decoded picture and its premultiplied copy are never held at once.
Picture PremultipliedPixels(const Texture& texture) {
  try {
    Picture picture = texture.PixelsCopy();
    std::ranges::transform(picture.pixels, picture.pixels.begin(), PremultipliedIfSeeThrough);
    return picture;
  } catch (const std::exception& error) {
    LogWarning("a picture can't be shown: {}", error.what());
    return Picture({1, 1});
  }
}

// An odd last row or column is dropped: a width of 5 becomes 2. A side of 1 stays 1, and its zero
// step makes the sum count the same pixel twice instead of reading past the end.
Picture Halved(const Picture& picture) {
  Picture half(glm::max(Size(picture.width, picture.height) / 2, 1));
  const int right = picture.width > 1 ? 1 : 0, down = picture.height > 1 ? picture.width : 0;
  Color32* out = half.pixels.data();
  for (int y = 0, width = half.width; y < half.height; ++y) {
    const Color32* in = &picture.pixels[std::size_t{2} * y * picture.width];
    for (int x = 0; x < width; ++x, in += 2) {
      const WidePixel sum =
          Widened(in[0]) + Widened(in[right]) + Widened(in[down]) + Widened(in[down + right]);
      *out++ = Narrowed((sum + 2 * kEachChannel) >> 2);
    }
  }
  return half;
}

bool IsOpaque(const Picture& picture) {
  return std::ranges::all_of(picture.pixels, [](Color32 pixel) { return pixel.a == 255; });
}

// Premultiplied white has its alpha in every channel, so alpha alone can restore such a pixel.
bool IsMask(const Picture& premultiplied) {
  return std::ranges::all_of(premultiplied.pixels, [](Color32 c) {
    return c == Color32{c.a, c.a, c.a, c.a};
  });
}

/// Into a level of the bound texture that has its size already.
void WritePixels(const Picture& picture, int level, Size corner, bool mask) {
  std::vector<std::uint8_t> alphas(mask ? picture.pixels.size() : 0);
  if (mask) std::ranges::transform(picture.pixels, alphas.begin(), &Color32::a);
  // Rows of single bytes are packed tightly; at GL's default alignment of 4, a row of 5 would be
  // read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, picture.width, picture.height,
                  mask ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, mask ? alphas.data() : &picture.pixels[0].r);
}

/// Calls `use` with each mipmap that is kept at that detail, its GL level, and how often it was halved.
template <class Use>
void ForEachMipmap(Picture picture, TextureCache::Detail detail, Use use) {
  // At Half the full size is skipped, so GL level 0 holds the picture halved once and level 2 the
  // one halved three times.
  const int first = detail == TextureCache::Detail::Half ? 1 : 0;
  for (int halvings = 0; halvings <= kLastMipLevel; ++halvings) {
    if (halvings > 0) picture = Halved(picture);
    if (halvings >= first) use(picture, halvings - first, halvings);
  }
}

}  // namespace

void TextureCache::Copy::UploadWhole(const Texture& texture) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // The chain stops short of 1 x 1, and without this limit GL would hold the texture incomplete
  // and not sample it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                  detail == Detail::Half ? kLastMipLevel - 1 : kLastMipLevel);
  Picture whole = PremultipliedPixels(texture);
  mask = IsMask(whole);
  // Set in both cases, because an edit can turn a mask into a coloured texture under the same
  // name.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, mask ? GL_RED : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, mask ? GL_RED : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, mask ? GL_RED : GL_ALPHA);
  ForEachMipmap(std::move(whole), detail, [&](const Picture& picture, int level, int) {
    glTexImage2D(GL_TEXTURE_2D, level, mask ? GL_R8 : GL_RGBA8, picture.width, picture.height, 0,
                 mask ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    WritePixels(picture, level, {0, 0}, mask);
    if (level > 0) return;
    bytes = picture.pixels.size() * (mask ? 1 : sizeof(Color32));
    opaque = IsOpaque(picture);
  });
}

// A new letter changes a few hundred pixels of a page of a million, which would take a frame's time to redo.
void TextureCache::Copy::UploadEdits(const Texture& texture, PixelArea edited) {
  // Grown to whole blocks, so that each pixel of the last mipmap is averaged from all its sources:
  // an edit from 13 to 21 becomes 8 to 24.
  const PixelArea blocks{edited.min / kBlock * kBlock, (edited.max + kBlock - 1) / kBlock * kBlock};
  // A block that sticks out past the edge has no pixels to read there.
  if (glm::max(blocks.max, texture.PixelSize()) != texture.PixelSize()) return UploadWhole(texture);
  Picture pixels = Premultiplied(*texture.Pixels(), blocks);
  // One channel can't hold colour, so the storage has to be made anew.
  if (mask && !IsMask(pixels)) return UploadWhole(texture);

  ForEachMipmap(std::move(pixels), detail, [&](const Picture& patch, int level, int halvings) {
    // The corner is a multiple of 8, so up to three halvings leave it exact.
    WritePixels(patch, level, blocks.min >> halvings, mask);
    // Edits can only take opaqueness away; it returns with the next whole upload, as the rest of
    // the texture isn't looked at here.
    opaque = opaque && IsOpaque(patch);
  });
}

void TextureCache::BeginFrame(std::span<const Texture* const> drawn) {
  // The keys are bare addresses, which a new texture may be given once the old one is gone, so
  // dead entries leave before any look-up.
  std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });

  ++frame_;
  for (const Texture* texture : drawn) {
    if (const auto copy = copies_.find(texture); copy != copies_.end()) copy->second.lastFrame = frame_;
  }
  std::size_t idleBytes = 0;
  for (const auto& [texture, copy] : copies_) idleBytes += copy.lastFrame < frame_ ? copy.bytes : 0;
  // While idle bytes remain, some copy is older than this frame, so the minimum is never one that
  // the frame draws.
  while (idleBytes > kIdleBudget) {
    const auto oldest =
        std::ranges::min_element(copies_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    idleBytes -= oldest->second.bytes;
    copies_.erase(oldest);
  }
}

bool TextureCache::Bind(const SharedTexture& texture, Detail detail) {
  Copy& copy = copies_[texture.get()];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // Stored before the upload, so a picture that fails to decode isn't tried again until its
  // revision changes, a finer detail is asked for or its copy is dropped.
  const std::optional<std::uint32_t> uploaded = std::exchange(copy.revision, texture->Revision());
  // Half sorts below Full: a copy is only ever refined, and a Full one serves a draw that asks for
  // Half.
  if (!uploaded || copy.detail < detail) {
    copy.source = texture;
    copy.detail = detail;
    copy.UploadWhole(*texture);
  } else if (*uploaded != texture->Revision()) {
    copy.UploadEdits(*texture, texture->EditedSince(*uploaded));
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
