// The GPU's copies of textures, premultiplied so that filtering leaves no dark fringes.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/draw/texture.h"
#include "host/graphics/gl_objects.h"

namespace kitbloom {

class TextureCache {
 public:
  /// Bytes of texture kept beyond what the last frame drew. Whatever goes is uploaded again on its return.
  static constexpr std::size_t kIdleBudget = std::size_t{8} << 20;

  class Copy {
   public:
    /// Mipmaps are made the first time that the texture is drawn `minified`, and sampled only when it is.
    void Bind(bool minified);
    bool IsOpaque() const { return opaque_; }

   private:
    friend TextureCache;

    void Upload(const Texture& texture);

    GlTexture name_;
    std::weak_ptr<const Texture> source_;
    std::optional<std::uint32_t> revision_;
    std::size_t bytes_ = 0;
    std::uint64_t lastFrame_ = 0;
    bool opaque_ = false;
    bool mipmapped_ = false;
  };

  /// Drops the copies of textures that are gone, and the longest unused of those over the budget.
  void BeginFrame();
  /// The up-to-date copy, valid for this frame. A file that can't be decoded is logged and draws as nothing.
  Copy& Fetch(const SharedTexture& texture);
  /// Held at present, not counting mipmaps.
  std::size_t Bytes() const;

 private:
  std::unordered_map<const Texture*, Copy> copies_;
  std::uint64_t frame_ = 0;
};

}  // namespace kitbloom
