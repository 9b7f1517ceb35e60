/*
 * Tests attribute lengths first, then each submesh's length and indices, and throws at the first
 * breach without changing the mesh.
 */
#include "engine/geometry/mesh_check.h"

#include <algorithm>
#include <stdexcept>

namespace kitbloom {

void CheckMesh(const Mesh& mesh) {
  const std::size_t count = mesh.positions.size();
  for (const std::size_t size : {mesh.normals.size(), mesh.colors.size(), mesh.uvs.size(),
                                 mesh.tangents.size(), mesh.boneWeights.size()}) {
    if (size != 0 && size != count) throw std::invalid_argument("a mesh's attributes differ in length");
  }
  for (const Indices& indices : mesh.submeshes) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("a submesh ends in the middle of a triangle");
    // With 4 positions, index 3 passes and 4 throws. Without positions every index throws, though
    // an empty submesh passes.
    if (std::ranges::any_of(indices, [count](std::uint32_t index) { return index >= count; })) {
      throw std::invalid_argument("a mesh's index is out of range");
    }
  }
}

}  // namespace kitbloom
