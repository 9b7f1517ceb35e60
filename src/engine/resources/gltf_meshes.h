// Decodes the meshes of an untrusted glTF document, checking every number before it is used.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw/material.h"
#include "engine/geometry/mesh.h"

namespace tinygltf {
class Model;
}

namespace kitbloom {

/// The most vertices, and the most triangles, of one file. A small file can use the same bytes many times
/// over, so its own size is no bound.
inline constexpr std::size_t kMaxModelElements = 4'000'000;
/// No coordinate is further from zero, which keeps the products of a few of them finite.
inline constexpr float kMaxModelCoordinate = 1e9f;

struct GltfMesh {
  /// In the engine's space, with a submesh for each primitive of triangles; null when there is none.
  SharedMesh mesh;
  std::vector<Material> materials;
};

/// In the document's order. Throws std::runtime_error, saying why, at anything out of range.
std::vector<GltfMesh> ReadGltfMeshes(const tinygltf::Model& document);

}  // namespace kitbloom
