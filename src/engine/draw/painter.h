// Turns the scene into a DrawList, by walking its active nodes and letting each component draw.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/draw/draw_state.h"
#include "engine/draw/prefetch_trail.h"
#include "engine/draw/quad_batcher.h"

namespace kitbloom {

class Camera;
class Node;

/// The corners of `area`, which lies in the plane z = 0 of some node's space, for Painter::AddQuads.
inline std::array<UiVertex, 4> MakeQuad(const Mat4& toScene, const Rect& area, const Rect& uv,
                                        Color32 color) {
  const Vec3 left = Vec3(toScene[0]) * area.min.x, right = Vec3(toScene[0]) * area.max.x;
  const Vec3 bottom = Vec3(toScene[3]) + Vec3(toScene[1]) * area.min.y;
  const Vec3 top = Vec3(toScene[3]) + Vec3(toScene[1]) * area.max.y;
  return {{{bottom + left, uv.min, color},
           {bottom + right, {uv.max.x, uv.min.y}, color},
           {top + right, uv.max, color},
           {top + left, {uv.min.x, uv.max.y}, color}}};
}

class Painter {
 public:
  /// Whether any of an area of the scene is in view and inside the clip.
  bool Sees(const Rect& area) const { return VisibleArea().Overlaps(area); }
  /// Adds one element: quads of four vertices each, in scene space, that share a texture (or have none).
  void AddQuads(const SharedTexture& texture, std::span<const UiVertex> vertices, bool grey = false);
  /// The same, for a caller that knows a rectangle around the vertices and that the painter sees it.
  void AddQuadsWithin(const Rect& area, const SharedTexture& texture, std::span<const UiVertex> vertices,
                      bool grey);
  void AddMesh(const SharedMesh& mesh, std::span<const Material> materials, const Mat4& toScene);

  /// Paints a frame, and tells whether it differs from the last one. Allocates nothing once it has seen a
  /// frame as large.
  bool Paint(const Node& scene, const Camera& camera);
  /// Stays valid and unchanged until Paint next returns true.
  const DrawList& List() const { return lists_[shown_]; }

  /// Of the node that is being drawn.
  DrawState state;

 private:
  Rect VisibleArea() const { return view_.Intersection(state.clip); }
  DrawList& Draft() { return lists_[1 - shown_]; }
  void PaintTree(const Node& node);

  Rect view_;
  PrefetchTrail trail_;
  std::array<QuadBatcher, kDrawLayerCount> layers_;
  std::vector<UiVertex> clipped_;
  std::array<DrawList, 2> lists_;
  int shown_ = 0;
};

}  // namespace kitbloom
