/*
 * Counts triangles over all submeshes, and measures a mesh's bounds before moving it into shared,
 * constant storage.
 */
#include "engine/geometry/mesh.h"

namespace kitbloom {

std::size_t Mesh::TriangleCount() const {
  std::size_t count = 0;
  for (const Indices& submesh : submeshes) count += submesh.size() / 3;
  return count;
}

SharedMesh Share(Mesh mesh) {
  mesh.bounds = Bounds::Around(mesh.positions);
  return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace kitbloom
