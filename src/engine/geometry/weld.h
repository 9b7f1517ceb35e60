// Finds what belongs together in a mesh whose vertices are split at seams: by position, to the last bit.
#pragma once

#include <span>

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// Zero and negative zero hash alike, as they compare.
struct PositionHash {
  std::size_t operator()(Vec3 position) const;
};

/// For each position, the index of the first that equals it.
Indices Weld(std::span<const Vec3> positions);

/// For each vertex, a number that it shares with just those that triangles or equal positions join it to.
Indices LabelShells(const Mesh& mesh);

}  // namespace kitbloom
