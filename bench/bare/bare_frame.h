// The least that a frame of a game like this can cost: two full-screen textured quads and a lit sphere of
// 20,000 triangles, drawn by plain GL calls.
#pragma once

#include "engine/geometry/mesh.h"
#include "host/graphics/gl_objects.h"

namespace kitbloom {

/// In pixels. Whatever is compared with a bare frame is drawn at this size too.
inline constexpr Size kBareFrameSize{540, 960};

/// Of radius 1 and 20,000 triangles.
Mesh MakeSphere();

/// Belongs to the GL context that is current when it is made.
class BareFrame {
 public:
  BareFrame();

  /// Into the bound framebuffer.
  void Draw() const;

 private:
  GlProgram quad_;
  GlProgram sphere_;
  GlTexture texture_;
  GlBuffer positions_;
  GlBuffer indices_;
  GLsizei indexCount_ = 0;
};

}  // namespace kitbloom
