// Triangle meshes. A mesh is built as a value and then shared, immutable, by whoever shows or cuts it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace kitbloom {

/// Three vertex numbers a triangle. A triangle (a, b, c) faces cross(b - a, c - a).
using Indices = std::vector<std::uint32_t>;

struct BoneWeight {
  std::array<int, 4> bones{};
  std::array<float, 4> weights{};

  bool operator==(const BoneWeight&) const = default;
};

/// Each vertex attribute is either empty or as long as `positions`.
struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  /// Linear light, multiplied with the material's colour; white when empty.
  std::vector<Vec3> colors;
  std::vector<Vec2> uvs;
  std::vector<Vec4> tangents;
  std::vector<BoneWeight> boneWeights;
  /// One for each bone: from the mesh's space to the bone's.
  std::vector<Mat4> bindPoses;
  /// Submesh i is drawn with its renderer's material i.
  std::vector<Indices> submeshes;
  /// Around `positions`; set by Share.
  Bounds bounds;

  std::size_t TriangleCount() const;
  bool operator==(const Mesh&) const = default;
};

using SharedMesh = std::shared_ptr<const Mesh>;

/// Measures the mesh and freezes it.
SharedMesh Share(Mesh mesh);

}  // namespace kitbloom
