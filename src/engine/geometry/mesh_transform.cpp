/*
 * Carries a mesh's attributes by a matrix, and rewinds its triangles only if the matrix mirrors.
 */
#include "engine/geometry/mesh_transform.h"

#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

namespace kitbloom {

Mesh Transformed(Mesh mesh, const Mat4& matrix) {
  // The inverse needs a nonzero determinant. Doubling x takes normal (1, 1, 0) to (0.5, 1, 0),
  // still square to its surface.
  const glm::mat3 linear(matrix), forNormals = glm::inverseTranspose(linear);
  const bool mirrors = glm::determinant(linear) < 0;
  for (Vec3& position : mesh.positions) position = TransformPoint(matrix, position);
  for (Vec3& normal : mesh.normals) normal = Normalized(forNormals * normal);
  for (Vec4& tangent : mesh.tangents) {
    tangent = Vec4(Normalized(linear * Vec3(tangent)), mirrors ? -tangent.w : tangent.w);
  }
  if (!mirrors) return mesh;
  for (Indices& triangles : mesh.submeshes) {
    // Triangle (0, 1, 2) becomes (0, 2, 1).
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  }
  return mesh;
}

}  // namespace kitbloom
