// Draws the quads of a frame: images, text and particles.
#pragma once

#include <map>
#include <span>

#include "engine/draw/draw_list.h"
#include "host/graphics/gl_objects.h"
#include "host/graphics/texture_cache.h"

namespace kitbloom {

class QuadPass {
 public:
  QuadPass();

  /// `vertices` must outlive the frame.
  void BeginFrame(std::span<const UiVertex> vertices, const Mat4& projection, Vec2 pixelsPerUnit);
  /// Expects premultiplied blending.
  void Draw(std::span<const UiBatch> batches);

 private:
  enum class Fill { Plain, Textured, Grey };

  struct Program {
    explicit Program(Fill fill);

    GlProgram program;
    GLint projection;
  };

  void ReserveQuads(std::size_t count);
  TextureCache::Detail DetailNeeded(std::span<const UiVertex> quads, Size textureSize) const;
  void DrawQuads(Fill fill, bool opaque, std::size_t first, std::size_t count);

  TextureCache textures_;
  /// Each is built when first needed.
  std::map<Fill, Program> programs_;
  GlVertexArray layout_;
  GlBuffer vertexBuffer_;
  GlBuffer indexBuffer_;
  std::size_t indexedQuads_ = 0;

  std::span<const UiVertex> vertices_;
  Mat4 projection_{1};
  Vec2 pixelsPerUnit_{1};
};

}  // namespace kitbloom
