// Closed meshes to cut, and the measures by which to judge the pieces. All have normals, colours, texture
// coordinates and tangents, and vertices split at their creases and seams.
#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry/mesh.h"

namespace kitbloom {

/// The surface of the unit cubes drawn as '#', top row first, one deep and centred on the origin.
Mesh BlocksMesh(const std::vector<std::string_view>& rows);
/// The profile of (radius, y), from the bottom up on the outside, turned about the y axis.
Mesh TurnedMesh(const std::vector<Vec2>& profile, int sectors);
/// Of radius 1, with vertices on its equator.
Mesh BallMesh(int sectors = 16);
/// Lies flat, with radii 1 and 0.4.
Mesh RingMesh(int sectors = 16);

Mesh Moved(Mesh mesh, Vec3 offset, Quat rotation = kNoRotation, Vec3 scale = kOne);
/// The first submeshes of all, as one.
Mesh Merged(const std::vector<Mesh>& meshes);

/// Whether every edge, by the positions of its ends, is run along as often one way as the other.
bool IsClosed(const Mesh& mesh);
/// Whether each corner's normal is its triangle's, the way that the triangle is wound to face: so for a mesh
/// of flat faces, whether it is shaded as it faces. A sliver's own normal is only as good as its corners'
/// positions, so many cuts call for more `tolerance`.
bool IsFlatShaded(const Mesh& mesh, float tolerance = 1e-3f);
double VolumeOf(const Mesh& mesh);

}  // namespace kitbloom
