// Draws the meshes of a frame: the opaque ones, then the glass, then the transparent ones.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "host/graphics/mesh_cache.h"
#include "host/graphics/mesh_shader.h"

namespace kitbloom {

class MeshPass {
 public:
  /// With `flushesSolids`, the opaque meshes are flushed before the rest are drawn.
  explicit MeshPass(bool flushesSolids = false) : flushesSolids_(flushesSolids) {}

  /// Expects a clear depth and stencil buffer and premultiplied blending. Leaves the meshes' depths behind,
  /// but where a ghost overlaps the glass, those of the ghosts alone.
  void Draw(std::span<const MeshDraw> draws, const Mat4& projection, const Rect& viewport);

 private:
  using Group = std::span<const MeshDraw* const>;

  void Sort(std::span<const MeshDraw> draws);
  /// The pixels where a ghost may stand inside the glass.
  std::optional<Rect> GhostsInGlass(const Mat4& projection, const Rect& viewport) const;
  /// Sets a stencil bit for each ghost where it stands in front of the solid meshes, so that their depths
  /// need not be drawn again once the glass has covered them. False when there are too few bits.
  bool MarkGhosts(const Mat4& projection);
  /// The glass must not hide a ghost that stands inside it.
  void ForgetGlassDepth(const Rect& pixels, bool ghostsMarked, const Mat4& projection, const Rect& viewport);
  void DrawTransparent(const Mat4& projection, bool ghostsMarked);
  /// Blends the group's nearest surface alone, so that shells that overlap read as one.
  void DrawShell(Group group, const Mat4& projection);
  void DrawDepth(Group group, const Mat4& projection);
  void DrawColor(Group group, const Mat4& projection);
  void DrawOne(const MeshDraw& draw, Shader shader, const Mat4& projection);

  bool flushesSolids_;
  MeshCache meshes_;
  /// Each is built when first needed.
  std::map<Shader, MeshShader> shaders_;
  /// Valid during Draw; members so that their memory is reused.
  std::vector<const MeshDraw*> opaque_, glass_, transparent_;
  /// The transparent objects, farthest first, each with its submeshes.
  std::vector<Group> ghosts_;
};

}  // namespace kitbloom
