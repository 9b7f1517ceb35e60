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

/// Each frame it repeats what a subtree drew the frame before, unless the subtree has changed since: a node
/// counts the changes to itself and below it, and the components that draw say when they change.
class Painter {
 public:
  /// One that doesn't remember draws everything afresh each time, and changes nothing in the scene.
  explicit Painter(bool remembers = true) : remembers_(remembers) {}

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
  /// What one frame drew, and what each node drew of it, for the next frame to repeat where nothing changed.
  struct Kept {
    static constexpr std::uint32_t kNoMesh = ~std::uint32_t{0};

    /// One element's quads, or one mesh. The quads stay where they went in that frame's list.
    struct Piece {
      SharedTexture texture;
      Rect area;
      QuadBatcher::Place place;
      std::uint32_t vertexCount = 0;
      std::uint32_t mesh = kNoMesh;
      DrawLayer layer = DrawLayer::Page;
      bool grey = false;
    };
    /// A node and its descendants.
    struct Subtree {
      const Node* node = nullptr;
      /// The node's count of changes when it was drawn.
      std::uint32_t drawings = 0;
      std::uint32_t firstPiece = 0;
      std::uint32_t endPiece = 0;
      /// What it inherited.
      DrawState state;
    };

    Rect view;
    Size screen{0};
    std::vector<Subtree> subtrees;
    std::vector<Piece> pieces;
    std::vector<MeshDraw> meshes;
    /// Of each layer's batches, as QuadBatcher::Flush tells them.
    std::array<std::vector<std::uint32_t>, kDrawLayerCount> positions;
  };

  Rect VisibleArea() const { return view_.Intersection(state.clip); }
  DrawList& Draft() { return lists_[1 - shown_]; }
  Kept& Keeping() { return kept_[keeping_]; }
  Kept& LastKept() { return kept_[1 - keeping_]; }
  void PaintTree(const Node& node);
  /// Draws what the node and its descendants drew the last time, if nothing about them has changed since.
  bool Repeat(const Node& node);
  void KeepSubtree(const Node& node, std::uint32_t drawings, const DrawState& inherited,
                   std::size_t firstPiece);

  Rect view_;
  PrefetchTrail trail_;
  std::array<QuadBatcher, kDrawLayerCount> layers_;
  std::vector<UiVertex> clipped_;
  std::array<DrawList, 2> lists_;
  int shown_ = 0;
  bool remembers_;
  std::array<Kept, 2> kept_;
  int keeping_ = 0;
  /// Whether the last frame was seen the same way, so that what it drew can be repeated.
  bool repeats_ = false;
};

}  // namespace kitbloom
