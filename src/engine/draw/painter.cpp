/*
 * Walks the active nodes, gathering quads into one batcher a layer and meshes into a draft list.
 * The draft is compared with the list on screen along the way, and the two change places only if
 * they differ. Two records of what each subtree drew change places every frame: the walk fills one
 * while Repeat reads the other, so an unchanged subtree needs no call to its components. The state
 * is altered at a node on the way down and put back on the way up.
 */
#include "engine/draw/painter.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace kitbloom {
namespace {

// Needs at least one vertex, as the first one starts the rectangle.
Rect AreaOf(std::span<const UiVertex> vertices) {
  Rect area{vertices[0].position, vertices[0].position};
  for (const UiVertex& vertex : vertices) area = area.Union({vertex.position, vertex.position});
  return area;
}

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
          Mix(Color::From(a.color), Color::From(b.color), t).Packed()};
}

/// What is left of a quad after some cuts. Each of four cuts can add half as many corners again.
struct Polygon {
  // Rounded down, the count can grow from 4 to 6, 9, 13 and at last 19.
  std::array<UiVertex, 20> corners;
  int count = 0;

  /// The part where (position[axis] - edge) has the sign of `side`.
  Polygon Cut(int axis, float edge, float side) const {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const UiVertex &a = corners[i], &b = corners[(i + 1) % count];
      const float insideA = (a.position[axis] - edge) * side, insideB = (b.position[axis] - edge) * side;
      if (insideA >= 0) kept.corners[kept.count++] = a;
      // The signs differ only if the edge lies strictly between a and b, so a corner right on it
      // isn't added twice. With a 3 inside and b 1 outside, the new corner is at t = 3 / (3 + 1) =
      // 0.75.
      if (insideA * insideB < 0) kept.corners[kept.count++] = Between(a, b, insideA / (insideA - insideB));
    }
    return kept;
  }
};

// Cutting here, not with a scissor, lets quads under different clips share a draw call.
void AppendClipped(std::span<const UiVertex> quad, const Rect& clip, std::vector<UiVertex>& out) {
  const Rect area = AreaOf(quad);
  if (!clip.Overlaps(area)) return;
  if (clip.Contains(area)) return void(out.insert(out.end(), quad.begin(), quad.end()));

  Polygon polygon{{quad[0], quad[1], quad[2], quad[3]}, 4};
  for (int axis = 0; axis < 2; ++axis) {
    polygon = polygon.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);
  }
  // Fans quads out from corner 0. Five corners give (0, 1, 2, 3) and (0, 3, 4, 4), whose second
  // triangle is empty; fewer than three corners give nothing.
  for (int i = 1; i + 1 < polygon.count; i += 2) {
    for (int corner : {0, i, i + 1, std::min(i + 2, polygon.count - 1)})
      out.push_back(polygon.corners[corner]);
  }
}

template <class List>
auto& BatchesOf(List& list, DrawLayer layer) {
  // Returns the list itself, not a copy: Paint tells by its address whether two layers share one.
  return layer == DrawLayer::Page ? list.behind : layer == DrawLayer::Labels ? list.labels : list.front;
}

}  // namespace

void Painter::AddQuads(const SharedTexture& texture, std::span<const UiVertex> vertices, bool grey) {
  if (vertices.empty()) return;
  const Rect area = AreaOf(vertices);
  if (Sees(area)) AddQuadsWithin(area, texture, vertices, grey);
}

void Painter::AddQuadsWithin(const Rect& area, const SharedTexture& texture,
                             std::span<const UiVertex> vertices, bool grey) {
  if (state.alpha <= 0) return;
  // Vertices that need no change skip the copy. The others go through clipped_, since the caller's
  // can't be written to.
  if (state.alpha < 1 || !state.clip.Contains(area)) {
    clipped_.clear();
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
      AppendClipped(vertices.subspan(i, 4), state.clip, clipped_);
    }
    if (state.alpha < 1) {
      for (UiVertex& vertex : clipped_) {
        // At a state alpha of 0.5, a vertex alpha of 200 becomes 100.
        vertex.color.a = static_cast<std::uint8_t>(RoundToInt(vertex.color.a * state.alpha));
      }
    }
    vertices = clipped_;
  }
  const Rect shown = area.Intersection(state.clip);
  const QuadBatcher::Place place = layers_[static_cast<int>(state.layer)].Add(texture, grey, vertices, shown);
  if (remembers_) {
    Keeping().pieces.push_back({texture, shown, place, static_cast<std::uint32_t>(vertices.size()),
                                Kept::kNoMesh, state.layer, grey});
  }
}

void Painter::AddMesh(const SharedMesh& mesh, std::span<const Material> materials, const Mat4& toScene) {
  const Bounds bounds = mesh->bounds.Transformed(toScene);
  if (!view_.Overlaps({bounds.min, bounds.max})) return;
  // Submeshes without a material, and materials without a submesh, are left out.
  for (std::uint32_t i = 0; i < std::min(mesh->submeshes.size(), materials.size()); ++i) {
    if (mesh->submeshes[i].empty()) continue;
    Draft().meshes.push_back({mesh, i, toScene, materials[i]});
    if (!remembers_) continue;
    Kept& kept = Keeping();
    kept.pieces.push_back({.mesh = static_cast<std::uint32_t>(kept.meshes.size())});
    kept.meshes.push_back(Draft().meshes.back());
  }
}

bool Painter::Paint(const Node& scene, const Camera& camera) {
  const DrawList& shown = List();
  DrawList& draft = Draft();
  // Set before the walk, because Sees and AddMesh test against view_.
  draft.view = view_ = camera.View();
  draft.nearZ = Camera::kPosition.z;
  draft.meshes.clear();
  bool same = draft.view == shown.view && draft.nearZ == shown.nearZ;

  // Each batcher holds on to the address of `same` and clears it at the first difference, so its
  // value is final only after the last Flush.
  for (int i = 0; i < kDrawLayerCount; ++i)
    layers_[i].Begin(BatchesOf(shown, static_cast<DrawLayer>(i)), same);
  state = {};
  trail_.BeginWalk();

  keeping_ = 1 - keeping_;
  Kept& kept = Keeping();
  kept.view = view_;
  kept.screen = camera.ScreenSize();
  kept.subtrees.clear();
  kept.pieces.clear();
  kept.meshes.clear();
  // The view matters because what lay outside it was never recorded.
  repeats_ = remembers_ && LastKept().view == kept.view && LastKept().screen == kept.screen;
  Guarded("drawing", [&] { PaintTree(scene); });

  // The layers in front of the labels share one run of batches, each after the last.
  std::size_t next = 0;
  for (int i = 0; i < kDrawLayerCount; ++i) {
    const auto layer = static_cast<DrawLayer>(i);
    std::vector<UiBatch>& batches = BatchesOf(draft, layer);
    next = layers_[i].Flush(batches, next, kept.positions[i]);
    // True at the last layer of a list. If Raised fills 2 batches of the front list, Popup goes on
    // at 2, and only after Adverts is the list cut to length.
    if (i + 1 == kDrawLayerCount || &BatchesOf(draft, static_cast<DrawLayer>(i + 1)) != &batches) {
      batches.resize(next);
      // Finds batches that are on screen but no longer drawn, which comparing the added ones would
      // miss.
      same = same && next == BatchesOf(shown, layer).size();
      next = 0;
    }
  }

  same = same && draft.meshes == shown.meshes;
  if (same) return false;
  // The list that was on screen becomes the next draft, and its storage is used again.
  shown_ = 1 - shown_;
  return true;
}

bool Painter::Repeat(const Node& node) {
  Kept& last = LastKept();
  if (!repeats_ || node.keptAt_ >= last.subtrees.size()) return false;
  const Kept::Subtree& before = last.subtrees[node.keptAt_];
  // keptAt_ may date from an older frame, so the entry must name this very node. The inherited
  // state counts too: a parent's new clip or alpha alters what is drawn here without a change to
  // this node.
  if (before.node != &node || before.drawings != node.drawings_ || before.state != state) return false;

  // Each piece is repeated once at most, so it can be moved rather than copied.
  Kept& kept = Keeping();
  const std::size_t firstPiece = kept.pieces.size();
  for (std::uint32_t i = before.firstPiece; i < before.endPiece; ++i) {
    Kept::Piece& piece = last.pieces[i];
    if (piece.mesh != Kept::kNoMesh) {
      MeshDraw& mesh = last.meshes[piece.mesh];
      Draft().meshes.push_back(mesh);
      // Renumbered, as the mesh's index in this frame's record can differ from the last.
      piece.mesh = static_cast<std::uint32_t>(kept.meshes.size());
      kept.meshes.push_back(std::move(mesh));
    } else {
      // The list on screen looks just as the last frame's did, batch for batch.
      const auto layer = static_cast<int>(piece.layer);
      const UiBatch& batch = BatchesOf(List(), piece.layer)[last.positions[layer][piece.place.batch]];
      const std::span<const UiVertex> vertices(batch.vertices.data() + piece.place.offset, piece.vertexCount);
      piece.place = layers_[layer].Add(piece.texture, piece.grey, vertices, piece.area);
    }
    kept.pieces.push_back(std::move(piece));
  }
  // Only the top of a repeated subtree is recorded. If it changes next frame, its descendants find
  // no entry of their own and are drawn afresh once.
  KeepSubtree(node, before.drawings, state, firstPiece);
  return true;
}

void Painter::KeepSubtree(const Node& node, std::uint32_t drawings, const DrawState& inherited,
                          std::size_t firstPiece) {
  if (!remembers_) return;
  Kept& kept = Keeping();
  node.keptAt_ = static_cast<std::uint32_t>(kept.subtrees.size());
  kept.subtrees.push_back({&node, drawings, static_cast<std::uint32_t>(firstPiece),
                           static_cast<std::uint32_t>(kept.pieces.size()), inherited});
}

void Painter::PaintTree(const Node& node) {
  trail_.Step(&node);
  if (Repeat(node)) return;
  // Read before anything draws, so a change counted during the drawing leaves the record out of
  // date and the node is drawn again.
  const std::uint32_t drawings = node.drawings_;
  const std::size_t firstPiece = Keeping().pieces.size();
  trail_.Step(&node.toScene_);
  for (const auto& component : node.components_) trail_.Step(component.get());
  // Mostly they lie inside the node, which is fetched already.
  if (!node.components_.IsInline()) trail_.Step(node.components_.data());
  if (!node.children_.IsInline()) trail_.Step(node.children_.data());

  const DrawState inherited = state;
  node.ApplyScope(state);
  node.VisitMarked(node.drawers_, [&](Component& component) {
    // Tested before each component, since one that draws can alter the painter's state.
    if (!state.skip) component.OnDraw(*this);
  });
  for (const auto& child : node.children_) {
    if (!state.skip && child->active_) PaintTree(*child);
  }
  // After the children, so that the range of pieces takes in all that they drew.
  KeepSubtree(node, drawings, inherited, firstPiece);
  // Such a node is asked again next time, and so is each ancestor.
  if (node.changesUnreported_ && remembers_) node.Redraw();
  // The next sibling must start from the parent's state, not from this node's.
  state = inherited;
}

}  // namespace kitbloom
