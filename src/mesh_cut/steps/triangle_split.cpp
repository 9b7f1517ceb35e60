#include "mesh_cut/steps/triangle_split.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/geometry/mesh_check.h"
#include "engine/geometry/skinning.h"

namespace kitbloom {
namespace {

/// The weights of the corners at `point`, by the areas across from them. They don't add up to 1 in a triangle
/// of next to no area.
Vec3 AreaWeights(Vec3 point, const CutTriangle& triangle) {
  const Vec3 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
  const auto area = [](Vec3 u, Vec3 v) { return glm::length(glm::cross(u, v)); };
  return Vec3(area(b - point, c - point), area(c - point, a - point), area(a - point, b - point)) /
         area(a - b, a - c);
}

/// Normals are not made unit again.
CutVertex BarycentricInterpolation(Vec3 point, Vec3 weights, const CutTriangle& triangle) {
  const auto blend = [&](auto field) {
    return triangle[0].*field * weights[0] + triangle[1].*field * weights[1] +
           triangle[2].*field * weights[2];
  };
  return {point, blend(&CutVertex::normal), blend(&CutVertex::uv), blend(&CutVertex::tangent),
          blend(&CutVertex::color)};
}

/// Measured from the edge's upper end, so that the two triangles which share the edge get the very same
/// point. One within rounding of an end is that end.
CutVertex Crossing(const CutPlane& plane, int upper, int lower, const CutTriangle& triangle) {
  const Vec3 from = triangle[upper].position, to = triangle[lower].position;
  const float t = plane.Distance(from) / (plane.Distance(from) - plane.Distance(to));
  Vec3 point = from + (to - from) * t;
  point = IsSamePoint(point, from) ? from : IsSamePoint(point, to) ? to : point;

  Vec3 weights = AreaWeights(point, triangle);
  if (!(std::abs(weights.x + weights.y + weights.z - 1) < 1e-3f)) {
    weights = kZero;
    weights[upper] = 1 - t;
    weights[lower] = t;
  }
  CutVertex crossing = BarycentricInterpolation(point, weights, triangle);
  crossing.weight = Mix(triangle[upper].weight, triangle[lower].weight, t);
  return crossing;
}

void Add(SidePolygon& polygon, const CutVertex& corner) {
  polygon.corners[polygon.count++] = corner;
}

void AddUnlessHeld(SidePolygon& polygon, const CutVertex& corner) {
  const std::span held(polygon.corners.data(), polygon.count);
  if (std::ranges::find(held, corner.position, &CutVertex::position) == held.end()) Add(polygon, corner);
}

/// Adds the edge from corner `i` to the next to both polygons, and returns where it crosses the plane.
Vec3 EdgeIntersectionPoints(const CutPlane& plane, int i, const CutTriangle& triangle, TriangleSplit& split) {
  const int j = (i + 1) % 3;
  const bool startsUp = plane.IsUp(triangle[i].position);
  const CutVertex crossing = Crossing(plane, startsUp ? i : j, startsUp ? j : i, triangle);
  SidePolygon& left = startsUp ? split.up : split.down;
  SidePolygon& entered = startsUp ? split.down : split.up;
  AddUnlessHeld(left, triangle[i]);
  Add(left, crossing);
  Add(entered, crossing);
  AddUnlessHeld(entered, triangle[j]);
  return crossing.position;
}

}  // namespace

CrossingFlags DoesTriIntersectPlane(const CutPlane& plane, Vec3 c0, Vec3 c1, Vec3 c2) {
  const bool up0 = plane.IsUp(c0), up1 = plane.IsUp(c1), up2 = plane.IsUp(c2);
  return {up0 != up1, up1 != up2, up0 != up2};
}

TriangleSplit TriIntersectionPoints(const CutPlane& plane, CrossingFlags flags, const CutTriangle& triangle) {
  TriangleSplit split;
  split.edge.start = EdgeIntersectionPoints(plane, flags[0] ? 0 : 1, triangle, split);
  split.edge.end = EdgeIntersectionPoints(plane, flags[2] ? 2 : 1, triangle, split);
  return split;
}

void CheckCuttable(const Mesh& mesh) {
  CheckMesh(mesh);
  if (mesh.normals.size() != mesh.positions.size() || mesh.uvs.size() != mesh.positions.size()) {
    throw std::invalid_argument("the mesh to cut lacks normals or texture coordinates");
  }
  if (!std::ranges::all_of(mesh.positions, [](Vec3 p) { return std::isfinite(glm::dot(p, p)); })) {
    throw std::invalid_argument("the mesh to cut has a position that is not finite");
  }
}

bool Straddles(const Mesh& mesh, const CutPlane& plane) {
  const auto reaches = [&](float side) {
    return std::ranges::any_of(mesh.positions,
                               [&](Vec3 p) { return plane.Distance(p) * side > kSameDistance; });
  };
  return reaches(1) && reaches(-1);
}

}  // namespace kitbloom
