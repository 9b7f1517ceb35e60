// Carrying a mesh from one space into another, so that it looks there as it did: a node's mesh into the
// scene, or a piece cut in the scene into the node that is to show it.
#pragma once

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// The mesh carried by the affine `matrix`: positions as points, normals by the inverse transpose, tangents
/// by the linear part. Where `matrix` mirrors, each triangle is wound the other way, so that the mesh still
/// faces out, and each tangent's handedness turns over, so that each corner keeps its frame. Bind poses stay
/// as they are, and the bounds are left for Share to set.
Mesh Transformed(Mesh mesh, const Mat4& matrix);

}  // namespace kitbloom
