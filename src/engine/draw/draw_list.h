// One frame's picture as plain data: all that a renderer needs, and all that it knows of the world.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/material.h"
#include "engine/draw/texture.h"
#include "engine/geometry/mesh.h"

namespace kitbloom {

struct UiVertex {
  /// Scene units.
  Vec3 position{0};
  /// (0, 0) is the texture's top left corner, (1, 1) its bottom right.
  Vec2 uv{0};
  /// Multiplies the texture.
  Color32 color;

  bool operator==(const UiVertex&) const = default;
};

/// Quads drawn by one call, blended in order and from both sides.
struct UiBatch {
  /// Null draws plain colour.
  SharedTexture texture;
  bool grey = false;
  /// Four a quad, in order round it: the triangles are (0, 1, 2) and (0, 2, 3).
  std::vector<UiVertex> vertices;

  bool operator==(const UiBatch&) const = default;
};

struct MeshDraw {
  SharedMesh mesh;
  std::uint32_t submesh = 0;
  Mat4 toScene{1};
  Material material;

  bool operator==(const MeshDraw&) const = default;
};

/// Drawn in the order `behind`, `meshes`, `labels`, `front`. Lists that compare equal look the same.
struct DrawList {
  /// What the orthographic camera sees as it looks along +z, in scene units.
  Rect view;
  float nearZ = -10;
  float farZ = 30;
  Color background = kBlack;

  std::vector<UiBatch> behind;
  /// Depth-tested, in any order: the renderer draws the opaque ones first.
  std::vector<MeshDraw> meshes;
  /// Depth-tested against the meshes.
  std::vector<UiBatch> labels;
  std::vector<UiBatch> front;

  bool operator==(const DrawList&) const = default;
};

}  // namespace kitbloom
