// The test that a mesh passes before anything takes it apart.
#pragma once

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// Throws std::invalid_argument, saying why, unless each attribute is empty or as long as the positions, and
/// each submesh holds whole triangles of vertices that exist.
void CheckMesh(const Mesh& mesh);

}  // namespace kitbloom
