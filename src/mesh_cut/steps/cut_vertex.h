// A vertex with all its attributes, as the cutters hand it from step to step.
#pragma once

#include <array>

#include "engine/geometry/mesh.h"

namespace kitbloom {

struct CutVertex {
  /// In scene space.
  Vec3 position{0};
  Vec3 normal{0};
  Vec2 uv{0};
  Vec4 tangent{0};
  Vec3 color = kOne;
  BoneWeight weight;
};

using CutTriangle = std::array<CutVertex, 3>;
/// A triangle, by the indices of its vertices.
using Corners = std::array<std::uint32_t, 3>;

/// The attributes that a mesh lacks keep their defaults.
CutVertex VertexOf(const Mesh& mesh, std::uint32_t index);
CutTriangle TriangleOf(const Mesh& mesh, Corners corners);

// In both, `mesh` gets just the attributes that `like` has.

void ReserveVertices(Mesh& mesh, std::size_t count, const Mesh& like);
void AppendVertex(Mesh& mesh, const CutVertex& vertex, const Mesh& like);

/// Points nearer than this are the same where a cut allows for rounding; scene units.
inline constexpr float kSameDistance = 1e-5f;

inline bool IsSamePoint(Vec3 a, Vec3 b) {
  return glm::dot(a - b, a - b) < kSameDistance * kSameDistance;
}

}  // namespace kitbloom
