#include "mesh_cut/cutters/cut_multiple_parts_concave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/device/log.h"
#include "engine/geometry/mesh_transform.h"
#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "mesh_cut/cutters/scene_parts.h"

namespace kitbloom {
namespace {

constexpr float kNoLimit = 2147483648.f;
constexpr int kMaxPartOfOneSlice = 100;
/// Of an even share of the whole.
constexpr float kLeastShare = 0.65f;
constexpr float kGreatestShare = 1.5f;
/// How many random directions a piece is given before it is left whole.
constexpr int kMaxDirections = 64;

const MeshRenderer& SourceBelow(const Node& target) {
  return StaticSource(target, target.FindBelow<MeshRenderer>());
}

double VolumeOf(Vec3 scale) {
  return double{scale.x} * scale.y * scale.z;
}

/// The determinant of `node`'s placement in the scene: the product of the scales on the way, and so exactly
/// zero where one of them flattens. The matrix's own determinant is rounded, and a node flattened above a
/// turned one leaves a tiny one. In double, so that no product on the way underflows.
double DeterminantInScene(const Node& node) {
  double determinant = 1;
  for (const Node* on = &node; on; on = on->Parent()) determinant *= VolumeOf(on->LocalScale());
  return determinant;
}

bool IsFinite(const Mat4& matrix) {
  return std::all_of(&matrix[0][0], &matrix[0][0] + 16, [](float entry) { return std::isfinite(entry); });
}

/// Whether a placement, of that determinant, can be undone into finite numbers. A scale of nothing, or a NaN,
/// gives a determinant of zero or of no number, which fails. So does one outside the normal range of floats:
/// below it an inverse loses its precision, or overflows. It takes a model scaled by less than about 1e-13 to
/// go there, while one scaled by 0.01 has a determinant of 1e-6.
bool CanBeUndone(const Mat4& placement, double determinant) {
  const double size = std::abs(determinant);
  return size >= std::numeric_limits<float>::min() && size <= std::numeric_limits<float>::max() &&
         IsFinite(placement) && IsFinite(glm::inverse(placement));
}

/// Throws std::invalid_argument unless the mesh has a volume where it stands, and its parts would keep one
/// in the holders, which take the rotation and scale of `target`'s first child: a flattened model has none
/// to cut, and its parts couldn't be carried into their holders.
void RequireVolume(const Node& target, const MeshRenderer& source) {
  const Node& holding = source.GetNode();
  if (!CanBeUndone(holding.LocalToScene(), DeterminantInScene(holding))) {
    throw std::invalid_argument(
        "the mesh below " + target.Name() +
        " has no volume to cut: a node on the way flattens it, or has no finite pose");
  }
  // Without a child the cut throws, if it comes to making holders at all.
  if (target.ChildCount() == 0) return;
  const Node& trTarget = target.Child(0);
  const Vec3 scale = trTarget.LocalScale();
  if (!CanBeUndone(Compose(kZero, trTarget.Rotation(), scale), VolumeOf(scale))) {
    throw std::invalid_argument("the pieces of " + target.Name() + " would take the rotation and scale of " +
                                trTarget.Name() + ", which flatten them or aren't finite");
  }
}

/// The mesh under `target` where it stands, placed by the node that holds it, however far below that is.
Mesh SourceInScene(const MeshRenderer& source) {
  return InScene(*source.mesh, source.GetNode());
}

/// As SourceInScene, and shaded and wound as it stands there, however its nodes turn, scale or mirror it.
Mesh SourceToCut(const MeshRenderer& source) {
  return Transformed(*source.mesh, source.GetNode().LocalToScene());
}

/// The part in the space of `holder`, which shows it where it was cut, shaded and facing out as it was there.
Mesh InHolder(const Node& holder, const CutPart& part) {
  Mesh mesh = part.mesh;
  mesh.boneWeights = std::vector<BoneWeight>();
  return Transformed(std::move(mesh), glm::inverse(holder.LocalToScene()));
}

/// Logs the sizes up to the first that is too small.
bool ChechSizePartMeshInRange(const std::vector<CutPart>& parts, float minSize) {
  return std::ranges::all_of(parts, [minSize](const CutPart& part) {
    const float volume = CutMultiplePartsConcave::VolumeBoundMesh(part.mesh);
    LogDebug("size part :{}", volume);
    return minSize <= volume;
  });
}

std::vector<Node*> CreateFinalObjects(const std::vector<CutPart>& parts,
                                      const std::vector<Material>& materials, const Node& trTarget) {
  std::vector<Node*> pivots;
  for (const CutPart& part : parts) {
    Node& holder = Node::Create("part");
    holder.SetLocalPose(kZero, trTarget.Rotation(), trTarget.LocalScale());
    const SharedMesh mesh = holder.Add<MeshRenderer>(Share(InHolder(holder, part)), materials).mesh;
    Node& pivot = *pivots.emplace_back(&Node::Create("parentPart"));
    pivot.SetPosition(holder.ToScene(mesh->bounds.Center()));
    holder.SetParent(&pivot);
  }
  return pivots;
}

}  // namespace

struct CutMultiplePartsConcave::Request {
  const Node& target;
  const Node& trPlane;
  const Material& matCut;
  float minSize;
  int maxPart;
  bool isRandomDirection;
};

std::vector<Node*> CutMultiplePartsConcave::CutMesh(const Node& target, const Node& trPlane,
                                                    const Material& matCut, float minSize, float /*maxSize*/,
                                                    int maxPart, bool isRandomDirection) {
  return Cut({target, trPlane, matCut, minSize, maxPart, isRandomDirection});
}

void CutMultiplePartsConcave::CutMesh1Slice(const Node& target, const Node& trPlane, const Material& matCut) {
  CutMesh(target, trPlane, matCut, -kNoLimit, kNoLimit, kMaxPartOfOneSlice, true);
}

void CutMultiplePartsConcave::CutMesh(Node& target, int maxPart, const Material& matCut) {
  const MeshRenderer& source = SourceBelow(target);
  RequireVolume(target, source);
  // In the scene, as the parts are, so that a model is cut alike at any scale.
  const float volume = VolumeBoundMesh(SourceInScene(source));
  const float share = volume / static_cast<float>(maxPart);
  LogDebug("size target{}", volume);
  LogDebug("min size{}", share * kLeastShare);
  LogDebug("max size{}", share * kGreatestShare);

  int count = 1;
  std::vector<Node*> untried{&target};
  while (count < maxPart && !untried.empty()) {
    const auto biggest = untried.begin() + GetIndexBiggestPart(untried);
    Node& piece = **biggest;
    untried.erase(biggest);
    std::vector<Node*> pivots;
    for (int attempt = 0; attempt < kMaxDirections && pivots.empty(); ++attempt) {
      pivots = Cut({piece, piece, matCut, share * kLeastShare, maxPart - count, true});
    }
    if (pivots.empty()) continue;
    piece.SetActive(false);
    count += static_cast<int>(pivots.size()) - 1;
    untried.insert(untried.end(), pivots.begin(), pivots.end());
  }
  if (count < maxPart) LogWarning("{} can be cut into only {} of {} pieces", target.Name(), count, maxPart);
}

std::vector<Node*> CutMultiplePartsConcave::Cut(const Request& request) {
  const Vec3 direction =
      request.isRandomDirection ? GetWorld().GetRandom().InsideUnitSphere() : request.trPlane.Forward();
  const MeshRenderer& source = SourceBelow(request.target);
  RequireVolume(request.target, source);
  std::vector<CutPart> parts = CutIntoParts(SourceToCut(source), PlaneAt(request.trPlane, direction),
                                            listPooler_, {.maxParts = std::int64_t{request.maxPart} + 1});
  std::vector<Node*> pivots;
  if (!parts.empty() && ChechSizePartMeshInRange(parts, request.minSize)) {
    if (request.target.ChildCount() == 0)
      throw std::invalid_argument(request.target.Name() + " has no child");
    pivots = CreateFinalObjects(parts, {FirstMaterial(source), request.matCut}, request.target.Child(0));
  }
  for (CutPart& part : parts) Recycle(std::move(part), listPooler_);
  return pivots;
}

float CutMultiplePartsConcave::VolumeBoundMesh(const Mesh& mesh) {
  const Vec3 size = Bounds::Around(mesh.positions).Extent();
  return size.x * size.y * size.z;
}

bool CutMultiplePartsConcave::MeshSizeInrange(const Mesh& mesh, float minSize, float /*maxSize*/) {
  return minSize <= VolumeBoundMesh(mesh);
}

int CutMultiplePartsConcave::GetIndexBiggestPart(const std::vector<Node*>& parts) {
  const auto volume = [](const Node* part) { return VolumeBoundMesh(SourceInScene(SourceBelow(*part))); };
  return static_cast<int>(std::ranges::max_element(parts, {}, volume) - parts.begin());
}

}  // namespace kitbloom
