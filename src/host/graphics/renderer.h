// Turns a draw list into OpenGL ES 3 calls. Blending is done on premultiplied sRGB values, as a designer's
// tools do it; only lighting is in linear colour.
#pragma once

#include "engine/draw/draw_list.h"
#include "host/graphics/mesh_pass.h"
#include "host/graphics/quad_pass.h"

namespace kitbloom {

/// Belongs to the GL context that is current when it is made, and takes that context's state as its own.
class Renderer {
 public:
  Renderer();

  /// Fills the bound framebuffer with the list's background and draws its view into `viewport`, which is in
  /// whole pixels from the bottom left.
  void Draw(const DrawList& list, const Rect& viewport);

 private:
  /// Whether a flush starts the device drawing what came before while the rest of the frame is prepared.
  const bool drawsOnFlush_;
  MeshPass meshes_;
  QuadPass quads_;
};

}  // namespace kitbloom
