/*
 * Moves vertices between a mesh's separate attribute lists and single CutVertex records. Reading,
 * reserving and appending all go through one table of members, so they cover the same attributes.
 */
#include "mesh_cut/steps/cut_vertex.h"

namespace kitbloom {
namespace {

/// Calls `visit(list, field)` with each attribute's member of Mesh and of CutVertex.
template <class Visit>
void ForEachAttribute(Visit visit) {
  visit(&Mesh::positions, &CutVertex::position);
  visit(&Mesh::normals, &CutVertex::normal);
  visit(&Mesh::uvs, &CutVertex::uv);
  visit(&Mesh::tangents, &CutVertex::tangent);
  visit(&Mesh::colors, &CutVertex::color);
  visit(&Mesh::boneWeights, &CutVertex::weight);
}

}  // namespace

CutVertex VertexOf(const Mesh& mesh, std::uint32_t index) {
  CutVertex vertex;
  ForEachAttribute([&](auto list, auto field) {
    // An empty list means that the mesh lacks the attribute; any other must reach beyond `index`.
    if (!(mesh.*list).empty()) vertex.*field = (mesh.*list)[index];
  });
  return vertex;
}

CutTriangle TriangleOf(const Mesh& mesh, Corners corners) {
  return {VertexOf(mesh, corners[0]), VertexOf(mesh, corners[1]), VertexOf(mesh, corners[2])};
}

void ReserveVertices(Mesh& mesh, std::size_t count, const Mesh& like) {
  ForEachAttribute([&](auto list, auto) {
    if (!(like.*list).empty()) (mesh.*list).reserve(count);
  });
}

void AppendVertex(Mesh& mesh, const CutVertex& vertex, const Mesh& like) {
  ForEachAttribute([&](auto list, auto field) {
    // `like` decides because a new mesh's lists are all empty, whether or not they are to be
    // filled.
    if (!(like.*list).empty()) (mesh.*list).push_back(vertex.*field);
  });
}

}  // namespace kitbloom
