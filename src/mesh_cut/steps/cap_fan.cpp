#include "mesh_cut/steps/cap_fan.h"

#include <algorithm>
#include <cmath>

namespace kitbloom {
namespace {

/// With less of the normal along an axis, the ring is seen edge-on from that axis.
constexpr float kEdgeOn = 1e-3f;

/// The axis from which the ring is looked at.
int ViewingAxis(Vec3 normal) {
  const Vec3 size = glm::abs(normal);
  if (size.y > kEdgeOn) return 1;
  if (normal.y == 0 && size.z > kEdgeOn) return 2;
  return size.z > size.x ? 2 : 0;
}

}  // namespace

std::vector<Vec3> SortedRing(const IntersectionLoop& loop, Vec3 normal) {
  const int axis = ViewingAxis(normal);
  const float sign = normal[axis] >= 0 ? 1 : -1;
  std::vector<std::pair<float, std::size_t>> keys;
  for (const Vec3 point : loop.verts) {
    const Vec3 offset = point - loop.center;
    keys.emplace_back(sign * std::atan2(offset[(axis + 1) % 3], offset[(axis + 2) % 3]), keys.size());
  }
  std::ranges::sort(keys);
  std::vector<Vec3> ring;
  ring.reserve(keys.size());
  for (const auto& [key, index] : keys) ring.push_back(loop.verts[index]);
  return ring;
}

void AppendFan(Indices& triangles, std::size_t first, std::size_t ringSize, bool top) {
  const auto center = static_cast<std::uint32_t>(first + ringSize);
  for (auto here = static_cast<std::uint32_t>(first); here < center; ++here) {
    const std::uint32_t next = here + 1 < center ? here + 1 : static_cast<std::uint32_t>(first);
    triangles.insert(triangles.end(), {here, top ? next : center, top ? center : next});
  }
}

}  // namespace kitbloom
