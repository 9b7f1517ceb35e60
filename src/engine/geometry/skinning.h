// Meshes whose vertices follow bones.
#pragma once

#include <span>

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// The weights of a point `t` of the way between two vertices: the four heaviest bones, adding up to 1.
BoneWeight Mix(const BoneWeight& from, const BoneWeight& to, float t);

/// The weighted sum of four of `bones`, as an affine matrix. The weights are taken as they are. Throws
/// std::invalid_argument when a bone is missing, even one of no weight.
Mat4 Blend(std::span<const Mat4> bones, const BoneWeight& weight);

/// Each of `bones` leads from the mesh's space to where its bone has taken it. Positions and normals follow.
/// Throws std::invalid_argument unless every vertex has weights, of bones that exist.
Mesh Posed(Mesh mesh, std::span<const Mat4> bones);

}  // namespace kitbloom
