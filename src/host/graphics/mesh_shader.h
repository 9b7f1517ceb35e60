// How meshes are lit: the one light rig of the game, fixed to the camera.
#pragma once

#include "engine/draw/draw_list.h"
#include "host/graphics/gl_objects.h"

namespace kitbloom {

/// Writes premultiplied sRGB. Every shader gives a mesh exactly the same depths.
class MeshShader {
 public:
  explicit MeshShader(Shader shader);

  /// Readies the program for one mesh. `projection` leads from the scene to clip space.
  void Use(const MeshDraw& draw, const Mat4& projection) const;

 private:
  GlProgram program_;
  GLint toClip_;
  GLint normalToScene_;
  GLint color_;
};

}  // namespace kitbloom
