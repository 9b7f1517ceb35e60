// The small records of a cut: its segments, its outlines and a part's triangle lists.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// Where the plane crosses one triangle.
struct Edge {
  Vec3 start{0};
  Vec3 end{0};
};

/// One closed outline of a cut.
struct IntersectionLoop {
  explicit IntersectionLoop(std::vector<Vec3> points);
  /// Both ends of each of the chosen edges, which it also draws as debug lines.
  IntersectionLoop(const Indices& indexes, const std::vector<Edge>& edges);

  /// In the order they were found, which is not the order round the outline.
  std::vector<Vec3> verts;
  /// Their mean.
  Vec3 center{0};
};

/// Copies share the two lists.
struct ProtoMesh {
  ProtoMesh(Indices bodyTris, Indices submeshTris);

  /// What came from the source's first submesh.
  std::shared_ptr<Indices> BodyTris;
  /// What came from its later ones, and the caps.
  std::shared_ptr<Indices> SubmeshTris;
};

/// Both ends of each of the chosen edges, in order.
std::vector<Vec3> EndsOf(const Indices& indexes, const std::vector<Edge>& edges);

}  // namespace kitbloom
