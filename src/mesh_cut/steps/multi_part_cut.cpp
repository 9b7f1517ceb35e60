/*
 * Cuts a mesh into the connected parts on both sides of a plane and caps them. SplitTriangles
 * feeds whole and split triangles into up_ and down_, while the segments of the cut gather in
 * centerEdges_. Once all triangles are placed, the segments are chained into loops, and Finish
 * builds and caps the parts, those of the up side first. Both sides index the shared vertices_,
 * which grows during the split. An empty result means that no cut was made.
 */
#include "mesh_cut/steps/multi_part_cut.h"

#include <stdexcept>

#include "engine/device/log.h"
#include "engine/geometry/skinning.h"
#include "mesh_cut/steps/cap_fan.h"
#include "mesh_cut/steps/cap_loops.h"
#include "mesh_cut/steps/connected_parts.h"

namespace kitbloom {
namespace {

// Counts the sides whose ends lie within kSameDistance: one such side gives the first message,
// three give both.
void LogCoincidingCorners(const CutTriangle& triangle) {
  int pairs = 0;
  for (int i = 0; i < 3; ++i) pairs += IsSamePoint(triangle[i].position, triangle[(i + 1) % 3].position);
  if (pairs > 0) LogDebug("two corners of a triangle coincide");
  if (pairs == 3) LogDebug("all corners of a triangle coincide");
}

class MultiPartCut {
 public:
  // Keeps references to all four arguments, so they must outlive the object.
  MultiPartCut(const Mesh& source, const CutPlane& plane, ListPooler& pooler, const MultiPartOptions& options)
      : source_(source), plane_(plane), pooler_(pooler), options_(options) {}

  std::vector<CutPart> Run() {
    SplitTriangles(
        source_, plane_,
        [this](Corners corners, bool isUp, std::size_t submesh) {
          Place(isUp ? up_ : down_, corners, submesh);
        },
        [this](const TriangleSplit& split, std::size_t submesh) { TriIntersectionType(split, submesh); });
    const auto partCount = static_cast<std::int64_t>(up_.Count() + down_.Count());
    const bool divides = !centerEdges_.empty() && up_.Count() > 0 && down_.Count() > 0;
    // Every refusal comes before CreateBodyTris draws on the pooler, so there is nothing to give
    // back. With maxParts at 4, four parts pass and five give an empty result.
    if (!divides || !Straddles(source_, plane_) || partCount > options_.maxParts) return {};

    for (EdgeChain& chain : GroupConnectedCenterVerts(centerEdges_)) {
      // The size is logged first, as the next statement moves the points away.
      if (options_.logOutlines) LogDebug("{}", chain.points.size());
      loops_.emplace_back(std::move(chain.points));
    }
    std::vector<CutPart> parts;
    Finish(up_, true, parts);
    Finish(down_, false, parts);
    return parts;
  }

 private:
  void Place(ConnectedParts& side, Corners corners, std::size_t submesh) const {
    if (options_.logCoincidingCorners) LogCoincidingCorners(TriangleOf(vertices_, corners));
    side.AddTriToCorrectMeshObject(corners, submesh == 0);
  }

  void TriIntersectionType(const TriangleSplit& split, std::size_t submesh) {
    // A segment without length can't extend an outline, and must not make Run believe that the
    // plane divides the mesh.
    if (split.edge.start != split.edge.end) centerEdges_.push_back(split.edge);
    for (const auto& [polygon, side] : {std::pair(&split.down, &down_), std::pair(&split.up, &up_)}) {
      const auto first = static_cast<std::uint32_t>(vertices_.positions.size());
      for (std::uint32_t i = 0; i < polygon->count; ++i) {
        AppendVertex(vertices_, polygon->corners[i], source_);
        // A fan from the first corner: four corners stored from 10 on give the triangles 10, 11,
        // 12 and 10, 12, 13. The corner is appended first because Place reads its position by
        // index.
        if (i >= 2) Place(*side, {first, first + i - 1, first + i}, submesh);
      }
    }
  }

  void Finish(ConnectedParts& side, bool top, std::vector<CutPart>& finished) const {
    std::vector<ProtoPart> parts = side.CreateBodyTris(pooler_);
    std::vector<std::size_t> bodySizes;
    bodySizes.reserve(parts.size());
    // Taken before any cap is added, so that in the finished part the vertices from this size on
    // are those of caps.
    for (const ProtoPart& part : parts) bodySizes.push_back(part.vertices.positions.size());
    for (const IntersectionLoop& loop : loops_) {
      // One point of the loop is enough to choose the part. A part may be chosen by several loops
      // and gets a cap for each; a loop whose first point this side doesn't hold gets none here.
      if (const auto holder = side.Find(loop.verts[0]))
        CreateHullMeshFromEdgeLoop(parts[holder->part], loop, side, top);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      Mesh& mesh = parts[i].vertices;
      // The order fixes the submesh numbers: 0 is the source's first submesh, and 1 holds its
      // other submeshes together with the caps.
      mesh.submeshes.push_back(std::move(*parts[i].tris.BodyTris));
      mesh.submeshes.push_back(std::move(*parts[i].tris.SubmeshTris));
      finished.push_back({std::move(mesh), bodySizes[i]});
    }
  }

  /// Each point of the ring follows the bones that the body follows there, and the centre their mean.
  void CreateHullMeshFromEdgeLoop(ProtoPart& part, const IntersectionLoop& loop, ConnectedParts& side,
                                  bool top) const {
    const auto append = [&](Vec3 position, const BoneWeight& weight) {
      // The plane's local origin lands at (0.5, 0.5) in the texture, and local (-0.5, -0.5) at (0,
      // 0).
      const Vec2 uv = Vec2(TransformPoint(plane_.toLocal, position)) + 0.5f;
      const Vec3 outward = top ? -plane_.normal : plane_.normal;
      AppendVertex(part.vertices, {position, outward, uv, plane_.tangent, kOne, weight}, source_);
    };
    // Must run before the vertices are appended, since the present size is the index that the ring
    // will start at. With 30 vertices and a ring of 4, the ring takes 30 to 33 and the centre 34.
    AppendFan(*part.tris.SubmeshTris, part.vertices.positions.size(), loop.verts.size(), top);
    BoneWeight mean;
    float count = 0;
    for (const Vec3 point : SortedRing(loop, plane_.normal)) {
      const auto holder = side.Find(point);
      // A point that this side doesn't hold takes the mean of those before it.
      const BoneWeight weight = holder ? VertexOf(vertices_, holder->vertex).weight : mean;
      // The factors run 1, 1/2, 1/3 and so on, which in a linear mix gives all points an equal
      // share.
      mean = Mix(mean, weight, 1 / ++count);
      append(point, weight);
    }
    append(loop.center, mean);
  }

  const Mesh& source_;
  const CutPlane& plane_;
  ListPooler& pooler_;
  const MultiPartOptions& options_;

  /// The source's, and then the corners of the triangles that were split.
  Mesh vertices_ = source_;
  // Both sides refer to this object's vertices_, so a copy of the object would still read the old
  // one's.
  ConnectedParts up_{vertices_};
  ConnectedParts down_{vertices_};
  std::vector<Edge> centerEdges_;
  std::vector<IntersectionLoop> loops_;
};

}  // namespace

std::vector<CutPart> CutIntoParts(const Mesh& source, const CutPlane& plane, ListPooler& pooler,
                                  const MultiPartOptions& options) {
  CheckCuttable(source);
  // AppendVertex could do without tangents, but a mesh that lacks them is refused here.
  if (source.tangents.size() != source.positions.size())
    throw std::invalid_argument("the mesh to cut lacks tangents");
  return MultiPartCut(source, plane, pooler, options).Run();
}

// Returns the two index lists and six attribute lists that CreateBodyTris took for the part.
void Recycle(CutPart part, ListPooler& pooler) {
  Mesh& mesh = part.mesh;
  for (Indices& indices : mesh.submeshes) pooler.PoolList(std::move(indices));
  for (std::vector<Vec3>* list : {&mesh.positions, &mesh.normals, &mesh.colors})
    pooler.PoolList(std::move(*list));
  pooler.PoolList(std::move(mesh.uvs));
  pooler.PoolList(std::move(mesh.tangents));
  pooler.PoolList(std::move(mesh.boneWeights));
}

}  // namespace kitbloom
