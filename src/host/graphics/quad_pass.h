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

  /// Uploads the quads of all the list's batches, which are then drawn run by run in the list's order:
  /// `behind`, `labels`, `front`.
  void BeginFrame(const DrawList& list, const Mat4& projection, Vec2 pixelsPerUnit);
  /// The next run. Expects premultiplied blending.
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

  /// The first in the buffer of the batch to be drawn next.
  std::size_t nextQuad_ = 0;
  /// The textures of the frame's batches, kept to spare an allocation in each frame.
  std::vector<const Texture*> drawn_;
  Mat4 projection_{1};
  Vec2 pixelsPerUnit_{1};
};

}  // namespace kitbloom
