/*
 * Checks that a shape is closed, and turns it into an indexed mesh for the engine. Both work from
 * point numbers, not positions, so corners meet only where they share a point.
 */
#include "bake/model/shell_mesh.h"

#include <algorithm>
#include <unordered_map>

#include "bake/kit/refine.h"
#include "bake/rule.h"

namespace kitbloom {

void RequireClosedShells(const Shape& shape) {
  RequireRule(!shape.faces.empty(), "it has no shape");
  RequireRule(std::ranges::all_of(shape.points, IsFinite), "a point is not finite");
  std::unordered_map<std::uint64_t, int> balance(shape.faces.size() * 2);
  for (const Shape::Face& face : shape.faces) {
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t from = face[i].point, to = face[(i + 1) % 3].point;
      // Both directions of an edge share one key. In a closed shell the neighbours run along it in
      // opposite directions: 3 to 7 adds 1, 7 to 3 takes it away. A missing face, or one wound the
      // wrong way, leaves a remainder.
      balance[EdgeKey(from, to)] += from < to ? 1 : -1;
    }
  }
  for (const auto& [edge, count] : balance) {
    // The upper half of the key is the number of one of the edge's points.
    const Vec3 at = shape.points.at(edge >> 32);
    RequireRule(count == 0, "a shell is open near ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
  }
}

SharedMesh ToMesh(const Shape& shape) {
  constexpr float kSameNormal = 0.02f, kSameColor = 0.01f;
  Mesh mesh;
  Indices& indices = mesh.submeshes.emplace_back();
  std::vector<Indices> verticesAt(shape.points.size());
  for (const Shape::Face& face : shape.faces) {
    for (const Shape::Corner& corner : face) {
      Indices& known = verticesAt[corner.point];
      auto vertex = std::ranges::find_if(known, [&](std::uint32_t v) {
        return glm::distance(mesh.normals[v], corner.normal) < kSameNormal &&
               glm::distance(mesh.colors[v], corner.color) < kSameColor;
      });
      if (vertex == known.end()) {
        // The count of positions before the push is the new vertex's number.
        vertex = known.insert(vertex, static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(shape.points[corner.point]);
        mesh.normals.push_back(corner.normal);
        mesh.colors.push_back(corner.color);
      }
      indices.push_back(*vertex);
    }
  }
  return Share(std::move(mesh));
}

float ReachFrom(const Shape& shape, Vec3 center) {
  float reach = 0;
  for (const Vec3 point : shape.points) reach = std::max(reach, glm::distance(point, center));
  return reach;
}

}  // namespace kitbloom
