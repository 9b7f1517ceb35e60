// The GPU's copies of textures: mipmapped, and premultiplied so that filtering leaves no dark fringes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/draw/texture.h"
#include "host/graphics/gl_objects.h"

namespace kitbloom {

class TextureCache {
 public:
  /// Bytes of texture kept beyond what the frame draws. Whatever goes is uploaded again on its return.
  static constexpr std::size_t kIdleBudget = std::size_t{2} << 20;

  /// The largest mipmap that a draw samples. A thumbnail seldom needs more than Half, a quarter of the
  /// memory.
  enum class Detail { Half, Full };

  /// Drops the copies of textures that are gone, and of those that the frame doesn't draw, the longest unused
  /// beyond the budget. So they go before the frame's own come in, not one frame after.
  void BeginFrame(std::span<const Texture* const> drawn);
  /// Binds an up-to-date copy, and tells whether all of it is opaque. A file that can't be decoded is logged
  /// and draws as nothing.
  bool Bind(const SharedTexture& texture, Detail detail);
  /// Held at present, counting only the largest mipmap of each.
  std::size_t Bytes() const;

 private:
  struct Copy {
    // These write into the bound texture.
    void UploadWhole(const Texture& texture);
    void UploadEdits(const Texture& texture, PixelArea edited);

    GlTexture name;
    std::weak_ptr<const Texture> source;
    std::optional<std::size_t> revision;
    Detail detail = Detail::Half;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
    bool opaque = false;
    /// White throughout, as letters and glows are: one channel then serves for all four.
    bool mask = false;
  };

  std::unordered_map<const Texture*, Copy> copies_;
  std::uint64_t frame_ = 0;
};

}  // namespace kitbloom
