// Meshes whose vertices follow bones.
#pragma once

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// The weights of a point `t` of the way between two vertices: the four heaviest bones, adding up to 1.
BoneWeight Mix(const BoneWeight& from, const BoneWeight& to, float t);

}  // namespace kitbloom
