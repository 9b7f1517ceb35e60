// Cuts a mesh in two along a plane and closes both cuts with flat caps.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// Each has the attributes and the submeshes of the whole, some perhaps empty, so the same materials fit.
/// Their bounds are not yet measured: see Share.
struct Halves {
  Mesh negative;
  /// On the side that the plane's normal points to.
  Mesh positive;
};

/// Closed shells give closed halves whose volumes add up to the whole. Shells may be concave or hollow,
/// overlap or lie inside one another, and have vertices split at seams; where a shell is open, its cut may
/// stay open. The same input always gives the same bytes.
///
/// `plane` is in the mesh's space, and its normal may have any length. The caps join submesh `capSubmesh`,
/// which is added if need be: pass the uncut mesh's number of submeshes to every cut of it and of its pieces.
/// Caps are white, and all of one half have the same normal, so where they overlap they look alike and can't
/// flicker.
///
/// Returns nothing unless there are triangles on both sides. Throws std::invalid_argument when an attribute
/// has the wrong length or an index is out of range.
std::optional<Halves> SliceMesh(const Mesh& mesh, const Plane& plane, std::size_t capSubmesh);

}  // namespace kitbloom
