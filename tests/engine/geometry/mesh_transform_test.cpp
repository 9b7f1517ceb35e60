/*
 * Carries one bent block through matrices that turn, scale and mirror it, then compares the result
 * with the source corner by corner. The matrices have determinants of both signs, because a
 * mirroring one reverses winding and handedness, which the carried mesh must make up for.
 */
#include "engine/geometry/mesh_transform.h"

#include <cmath>
#include <string_view>

#include "support/near.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

/// A bent block whose corners each have a whole frame, of either handedness.
Mesh FramedBlock() {
  Mesh mesh = BlocksMesh({"##", "#."});
  for (std::size_t i = 0; i < mesh.tangents.size(); ++i) {
    // The fixed vector is parallel to no axis, so its cross product with an axis-aligned normal is
    // not zero and can be normalized.
    mesh.tangents[i] =
        Vec4(Normalized(glm::cross(mesh.normals[i], Vec3(0.3f, 1, 0.5f))), i % 2 == 0 ? 1 : -1);
  }
  return mesh;
}

/// The third axis of a corner's frame, which its tangent's handedness chooses.
Vec3 Bitangent(const Mesh& mesh, std::size_t corner) {
  const Vec4 tangent = mesh.tangents[corner];
  return glm::cross(mesh.normals[corner], Vec3(tangent)) * tangent.w;
}

TEST(MeshTransform, ACarriedMeshFacesOutAndEachCornerKeepsItsFrameWhetherOrNotTheMatrixMirrors) {
  const struct {
    std::string_view how;
    Mat4 matrix;
  } kCases[] = {
      {"turned and unevenly scaled", Compose({1, 2, 3}, FromEuler({10, 20, 30}), {1.5f, 0.7f, 1.2f})},
      {"mirrored", Compose(kZero, kNoRotation, {-1, 1, 1})},
      {"mirrored, turned and unevenly scaled",
       Compose({1, 2, 3}, FromEuler({10, 20, 30}), {1.5f, -0.7f, 1.2f})},
      {"turned inside out through a point", Compose(kZero, kNoRotation, Vec3(-2))},
      {"mirrored twice", Compose(kZero, FromEuler({0, 40, 0}), {-1, -1, 1})},
  };
  const Mesh mesh = FramedBlock();
  for (const auto& [how, matrix] : kCases) {
    SCOPED_TRACE(how);
    const glm::mat3 linear(matrix);

    const Mesh carried = Transformed(mesh, matrix);

    EXPECT_TRUE(IsClosed(carried));
    // The absolute value keeps the expected volume positive under mirroring: scales of 1.5, -0.7
    // and 1.2 give 1.26 times the block's volume.
    EXPECT_NEAR(VolumeOf(carried), VolumeOf(mesh) * std::abs(glm::determinant(linear)), 1e-4);
    EXPECT_TRUE(IsFlatShaded(carried));
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      EXPECT_THAT(carried.positions[i], IsNear(TransformPoint(matrix, mesh.positions[i])));
      EXPECT_THAT(Vec3(carried.tangents[i]), IsNear(Normalized(linear * Vec3(mesh.tangents[i]))));
      // Uneven scaling leaves the two vectors out of line, so they need only point to the same
      // side.
      EXPECT_GT(glm::dot(Bitangent(carried, i), linear * Bitangent(mesh, i)), 0);
    }
  }
}

}  // namespace
}  // namespace kitbloom
