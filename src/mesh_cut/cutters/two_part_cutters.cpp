#include "mesh_cut/cutters/two_part_cutters.h"

#include <numeric>
#include <span>

#include "mesh_cut/cutters/scene_parts.h"
#include "mesh_cut/steps/cap_fan.h"
#include "mesh_cut/steps/cap_loops.h"

namespace kitbloom {
namespace {

constexpr float kCapNormalLength = 3;

/// The two halves of a target, as they are built. Positions and normals come in scene space, and are stored
/// in the space of a copy of the template.
class TwoPartCut {
 public:
  /// Splits the target's triangles. Those that stay whole have their normals made unit only if `unitNormals`.
  TwoPartCut(const Node& target, const Ref<Node>& prefab, const CutPlane& plane, bool unitNormals)
      : plane_(plane), prefab_(RequireTemplate<MeshRenderer>(prefab)) {
    const MeshRenderer& renderer = StaticSource(target, target.Get<MeshRenderer>());
    material_ = FirstMaterial(renderer);
    toPiece_ = glm::inverse(Compose(prefab_.LocalPosition(), prefab_.LocalRotation(), prefab_.LocalScale()));
    source_ = InScene(*renderer.mesh, target);
    source_.tangents.clear();
    source_.boneWeights.clear();
    for (Vec3& normal : source_.normals) normal = Vec3(target.LocalToScene() * Vec4(normal, 0));
    CheckCuttable(source_);
    if (!Straddles(source_, plane)) return;

    SplitTriangles(
        source_, plane,
        [&](Corners corners, bool isUp, std::size_t) {
          HandleTriOrder(isUp ? up_ : down_, TriangleOf(source_, corners), unitNormals);
        },
        [&](const TriangleSplit& split, std::size_t) { HandleIntersectionPoints(split); });
  }

  /// One for each split triangle; none when the plane doesn't divide the target.
  const std::vector<Edge>& CenterEdges() const { return centerEdges_; }

  /// The edges of each closed outline.
  std::vector<Indices> FindGroupNewIntersectedVertecis() const {
    std::vector<Indices> outlines;
    for (EdgeChain& chain : GroupConnectedCenterVerts(centerEdges_))
      outlines.push_back(std::move(chain.edges));
    return outlines;
  }

  void StartCapSubmesh() {
    up_.submeshes.emplace_back();
    down_.submeshes.emplace_back();
  }

  /// Caps both halves with a fan over the ends of the chosen edges, in their last submeshes.
  void HandleIntersectedZone(const Indices& edges) {
    const IntersectionLoop loop(EndsOf(edges, centerEdges_));
    std::vector<Vec3> points = SortedRing(loop, plane_.normal);
    points.push_back(loop.center);
    for (Mesh* half : {&up_, &down_}) {
      const bool top = half == &up_;
      const Vec3 normal = Normalized(VectorInPiece(top ? -plane_.normal : plane_.normal)) * kCapNormalLength;
      AppendFan(half->submeshes.back(), half->positions.size(), loop.verts.size(), top);
      for (const Vec3 point : points) AppendVertex(*half, {TransformPoint(toPiece_, point), normal}, source_);
    }
  }

  /// The renderers of the top piece and of the bottom one.
  std::array<MeshRenderer*, 2> CreateParts() {
    const auto create = [&](Mesh& half) {
      auto& renderer = prefab_.Copy().Require<MeshRenderer>();
      Show(renderer, std::move(half), material_);
      return &renderer;
    };
    return {create(up_), create(down_)};
  }

 private:
  Vec3 VectorInPiece(Vec3 vector) const { return Vec3(toPiece_ * Vec4(vector, 0)); }

  void HandleIntersectionPoints(const TriangleSplit& split) {
    centerEdges_.push_back(split.edge);
    HandleTriOrder(up_, std::span(split.up.corners).first(split.up.count), true);
    HandleTriOrder(down_, std::span(split.down.corners).first(split.down.count), true);
  }

  /// Appends a polygon as a fan from its first corner.
  void HandleTriOrder(Mesh& half, std::span<const CutVertex> polygon, bool unitNormals) const {
    const auto first = static_cast<std::uint32_t>(half.positions.size());
    for (CutVertex corner : polygon) {
      corner.position = TransformPoint(toPiece_, corner.position);
      corner.normal = unitNormals ? Normalized(VectorInPiece(corner.normal)) : VectorInPiece(corner.normal);
      AppendVertex(half, corner, source_);
    }
    for (std::uint32_t last = first + 2; last < half.positions.size(); ++last) {
      half.submeshes[0].insert(half.submeshes[0].end(), {first, last - 1, last});
    }
  }

  const CutPlane& plane_;
  const Node& prefab_;
  Mat4 toPiece_{1};
  Material material_;
  Mesh source_;
  Mesh up_{.submeshes = std::vector<Indices>(1)};
  Mesh down_{.submeshes = std::vector<Indices>(1)};
  std::vector<Edge> centerEdges_;
};

}  // namespace

bool CutSimpleConvex::CutMesh(const CutPlane& plane) {
  TwoPartCut cut(*target, prefabPart, plane, /*unitNormals=*/false);
  if (cut.CenterEdges().empty()) return false;
  Indices all(cut.CenterEdges().size());
  std::iota(all.begin(), all.end(), 0);
  cut.HandleIntersectedZone(all);
  cut.CreateParts();
  return true;
}

bool CutSimpleConcave::CutMesh(const CutPlane& plane) {
  TwoPartCut cut(*target, prefabPart, plane, /*unitNormals=*/true);
  if (cut.CenterEdges().empty()) return false;
  cut.StartCapSubmesh();
  for (const Indices& outline : cut.FindGroupNewIntersectedVertecis()) cut.HandleIntersectedZone(outline);
  const auto [topPart, bottomPart] = cut.CreateParts();
  topPart->materials = bottomPart->materials = {topPart->materials.front(), matCut};
  topPart->GetNode().SetName("top");
  bottomPart->GetNode().SetName("bottom");
  return true;
}

}  // namespace kitbloom
