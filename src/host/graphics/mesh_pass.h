// Draws the meshes of a frame: the opaque ones, then the glass, then the transparent ones.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "host/graphics/mesh_cache.h"
#include "host/graphics/mesh_shader.h"

namespace kitbloom {

class MeshPass {
 public:
  /// Expects a clear depth buffer and premultiplied blending, and leaves the meshes' depths behind.
  void Draw(std::span<const MeshDraw> draws, const Mat4& projection, const Rect& viewport);

 private:
  using Group = std::span<const MeshDraw* const>;

  void Sort(std::span<const MeshDraw> draws);
  /// The glass must not hide a ghost that stands inside it.
  void ForgetGlassDepth(const Mat4& projection, const Rect& viewport);
  void DrawTransparent(const Mat4& projection);
  /// Blends the group's nearest surface alone, so that shells that overlap read as one.
  void DrawShell(Group group, const Mat4& projection);
  void DrawDepth(Group group, const Mat4& projection);
  void DrawColor(Group group, const Mat4& projection);
  void DrawOne(const MeshDraw& draw, Shader shader, const Mat4& projection);

  MeshCache meshes_;
  /// Each is built when first needed.
  std::map<Shader, MeshShader> shaders_;
  /// Valid during Draw; members so that their memory is reused.
  std::vector<const MeshDraw*> opaque_, glass_, transparent_;
};

}  // namespace kitbloom
