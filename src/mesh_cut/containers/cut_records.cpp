/*
 * Turns chosen cut segments into a flat list of end points, from which an outline takes its
 * center, and wraps a part's triangle lists for sharing.
 */
#include "mesh_cut/containers/cut_records.h"

#include <numeric>

#include "engine/draw/debug_lines.h"

namespace kitbloom {
namespace {

constexpr Color kEdgeColor = Color::Hex(0xffeb04);
constexpr float kEdgeSeconds = 100;

}  // namespace

// `center` is computed from `verts`, not from the emptied `points`, which works because `verts` is
// declared first.
IntersectionLoop::IntersectionLoop(std::vector<Vec3> points)
    : verts(std::move(points)),
      center(std::accumulate(verts.begin(), verts.end(), kZero) / static_cast<float>(verts.size())) {}

IntersectionLoop::IntersectionLoop(const Indices& indexes, const std::vector<Edge>& edges)
    : IntersectionLoop(EndsOf(indexes, edges)) {
  // EndsOf puts two points in for each index, so `i + 1` stays in range.
  for (std::size_t i = 0; i < verts.size(); i += 2)
    DrawDebugLine(verts[i], verts[i + 1], kEdgeColor, kEdgeSeconds);
}

ProtoMesh::ProtoMesh(Indices bodyTris, Indices submeshTris)
    : BodyTris(std::make_shared<Indices>(std::move(bodyTris))),
      SubmeshTris(std::make_shared<Indices>(std::move(submeshTris))) {}

std::vector<Vec3> EndsOf(const Indices& indexes, const std::vector<Edge>& edges) {
  std::vector<Vec3> ends;
  for (const std::uint32_t index : indexes)
    ends.insert(ends.end(), {edges.at(index).start, edges.at(index).end});
  return ends;
}

}  // namespace kitbloom
