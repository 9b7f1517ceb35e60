// From the kit's shapes to the engine's meshes.
#pragma once

#include "bake/kit/shape.h"
#include "engine/geometry/mesh.h"

namespace kitbloom {

/// Throws unless the shape is made of closed shells, one at least, with finite points.
void RequireClosedShells(const Shape& shape);

/// One submesh. Corners that agree in point, normal and colour share a vertex.
SharedMesh ToMesh(const Shape& shape);

/// The distance from `center` to the farthest point.
float ReachFrom(const Shape& shape, Vec3 center);

}  // namespace kitbloom
