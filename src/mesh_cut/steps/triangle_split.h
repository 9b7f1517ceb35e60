// Tests triangles against the cutting plane, and splits those that it crosses into a polygon for each side.
#pragma once

#include <array>
#include <vector>

#include "mesh_cut/containers/cut_records.h"
#include "mesh_cut/steps/cut_vertex.h"

namespace kitbloom {

/// In scene space. The up side is the one that the normal points into, and includes the plane itself.
struct CutPlane {
  /// A unit vector.
  Vec3 normal = kUp;
  Vec3 point{0};
  /// For the vertices of caps: their tangent, and the space whose x and y give their texture coordinates.
  Vec4 tangent{kRight, 1};
  Mat4 toLocal{1};

  float Distance(Vec3 p) const { return glm::dot(normal, p - point); }
  bool IsUp(Vec3 p) const { return Distance(p) >= 0; }
};

/// For each edge, from corner i to the next, whether the plane crosses it: none, or two.
using CrossingFlags = std::array<bool, 3>;

/// Wound like the triangle it came from, and fanned from its first corner. Where the plane meets a corner of
/// that triangle, it may repeat a position or have only two corners.
struct SidePolygon {
  std::array<CutVertex, 4> corners;
  std::size_t count = 0;
};

struct TriangleSplit {
  SidePolygon up;
  SidePolygon down;
  Edge edge;
};

CrossingFlags DoesTriIntersectPlane(const CutPlane& plane, Vec3 c0, Vec3 c1, Vec3 c2);
TriangleSplit TriIntersectionPoints(const CutPlane& plane, CrossingFlags flags, const CutTriangle& triangle);

/// Throws std::invalid_argument unless the mesh is sound, finite, and has normals and texture coordinates.
void CheckCuttable(const Mesh& mesh);
/// Whether the mesh reaches past rounding into both sides.
bool Straddles(const Mesh& mesh, const CutPlane& plane);

/// Goes through the triangles of a mesh in scene space, in order, and calls `whole(Corners, isUp, submesh)`
/// or `split(TriangleSplit, submesh)` for each.
template <class Whole, class Split>
void SplitTriangles(const Mesh& mesh, const CutPlane& plane, Whole whole, Split split) {
  for (std::size_t submesh = 0; submesh < mesh.submeshes.size(); ++submesh) {
    const Indices& indices = mesh.submeshes[submesh];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Corners corners{indices[i], indices[i + 1], indices[i + 2]};
      const auto at = [&](int corner) { return mesh.positions[corners[corner]]; };
      const CrossingFlags flags = DoesTriIntersectPlane(plane, at(0), at(1), at(2));
      if (flags == CrossingFlags{}) {
        whole(corners, plane.IsUp(at(0)), submesh);
      } else {
        split(TriIntersectionPoints(plane, flags, TriangleOf(mesh, corners)), submesh);
      }
    }
  }
}

}  // namespace kitbloom
