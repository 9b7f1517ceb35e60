/*
 * Implements three cutters that share one path: check the target, its material and the templates,
 * cut the mesh in scene space, then make a template copy for each part. The checks come first
 * because they throw, and nothing may have been made by then. The result tells PlacedCutter::Cut
 * whether to destroy the target, so it is true only when there were parts.
 */
#include "mesh_cut/cutters/template_cutters.h"

#include <algorithm>

#include "engine/geometry/skinning.h"
#include "engine/scene/collider.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "mesh_cut/cutters/scene_parts.h"

namespace kitbloom {
namespace {

/// Makes a piece of each part, and gives the parts' lists back. False when there are none.
template <class Make>
bool CreateFinalObjects(std::vector<CutPart> parts, ListPooler& pooler, Make make) {
  // `make` has to finish with a part before Recycle gives its lists to the pooler, where the next
  // cut may reuse them. Recycling moves from the elements but doesn't shorten `parts`, so the test
  // after the loop still counts them.
  for (CutPart& part : parts) {
    make(part);
    Recycle(std::move(part), pooler);
  }
  return !parts.empty();
}

// The position is left as the copy has it. That does no harm, since the mesh is later carried
// through the inverse of the piece's actual placement.
Node& CopyPosedLike(const Node& target, const Node& prefab, Node* parent) {
  Node& piece = prefab.Copy(parent);
  piece.SetLocalScale(target.LocalScale());
  piece.SetRotation(target.Rotation());
  return piece;
}

void FillStatic(Node& piece, const CutPart& part, const Material& material) {
  auto& renderer = piece.Require<MeshRenderer>();
  Show(renderer, InSpaceOf(piece, part), material);
  // Read after Show has set it, so the collider and the renderer use the same mesh.
  piece.Require<MeshCollider>().mesh = renderer.mesh;
}

const SkinnedMeshRenderer& SkinnedSource(const Node& target, const SkinnedMeshRenderer* renderer) {
  if (!renderer || !renderer->mesh)
    throw std::invalid_argument(target.Name() + " has no skinned mesh to cut");
  return *renderer;
}

/// Only the positions are posed, not the normals. A part has a second submesh only if there is something in
/// it.
std::vector<CutPart> CutAsPosed(const SkinnedMeshRenderer& skin, const CutPlane& plane, ListPooler& pooler,
                                const MultiPartOptions& options = {}) {
  Mesh posed = Posed(*skin.mesh, skin.BoneMatrices());
  // Puts the bind pose normals back in place of whatever posing made of them. InBindPose relies on
  // this: it carries back only the normals of the caps.
  posed.normals = skin.mesh->normals;
  std::vector<CutPart> parts = CutIntoParts(posed, plane, pooler, options);
  for (CutPart& part : parts) {
    // Without this, Show would add a material for a submesh that draws nothing.
    if (part.mesh.submeshes.back().empty()) part.mesh.submeshes.pop_back();
  }
  return parts;
}

/// Each vertex is carried back through its own blend of the bones, so they show it just where it was cut.
Mesh InBindPose(const CutPart& part, const SkinnedMeshRenderer& skin) {
  // These must be the same matrices that CutAsPosed used, so the bones may not move between the
  // cut and this call.
  const std::vector<Mat4> bones = skin.BoneMatrices();
  Mesh mesh = part.mesh;
  mesh.bindPoses = skin.mesh->bindPoses;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // The inverse is taken of the blended matrix, not blended from inverses, which would give a
    // different result. It needs a bone weight for every vertex, those of the caps included.
    const Mat4 undo = glm::inverse(Blend(bones, mesh.boneWeights[i]));
    const Vec3 position = TransformPoint(undo, mesh.positions[i]);
    // A bone that is scaled to nothing can't be undone.
    if (!IsFinite(position)) continue;
    mesh.positions[i] = position;
    // The zero as fourth component keeps the translation out of a direction. Vertices before
    // `firstOfCaps` already have bind pose normals.
    if (i >= part.firstOfCaps) mesh.normals[i] = Normalized(Vec3(undo * Vec4(mesh.normals[i], 0)));
  }
  return mesh;
}

/// Bones below the target would be destroyed with it, so they move out beside the pieces that follow them.
void RescueBones(const SkinnedMeshRenderer& skin) {
  // PlacedCutter::Cut destroys the target once the cut succeeds. A child moves with everything
  // below it as soon as one bone lies within it; children without bones stay and go with the
  // target.
  const Node& target = skin.GetNode();
  for (Node* child : target.Children()) {
    const auto isBelow = [&](const Ref<Node>& bone) { return bone->IsWithin(*child); };
    if (std::ranges::any_of(skin.bones, isBelow)) child->SetParent(target.Parent());
  }
}

}  // namespace

bool CutMultiplePartsConcaveAndConcavePolygon::CutMesh(const CutPlane& plane) {
  const MeshRenderer& source = StaticSource(*target, target->Get<MeshRenderer>());
  const Material material = FirstMaterial(source);
  const Node& prefab = RequireTemplate<MeshRenderer, MeshCollider>(prefabPart);
  return CreateFinalObjects(
      CutIntoParts(InScene(*source.mesh, *target), plane, listPooler_, {.logCoincidingCorners = true}),
      listPooler_,
      [&](const CutPart& part) { FillStatic(CopyPosedLike(*target, prefab, nullptr), part, material); });
}

bool CutSkinnedIntoNonSkinned::CutMesh(const CutPlane& plane) {
  const SkinnedMeshRenderer& skin = SkinnedSource(*target, target->FindBelow<SkinnedMeshRenderer>());
  // The skin may sit below the target, so a renderer on the target itself decides the material
  // first, and the skin's own is the fallback.
  const MeshRenderer* own = target->Get<MeshRenderer>();
  const Material material = FirstMaterial(own ? *own : skin);
  const Node& prefab = RequireTemplate<MeshRenderer, MeshCollider>(prefabPart);
  return CreateFinalObjects(CutAsPosed(skin, plane, listPooler_), listPooler_, [&](const CutPart& part) {
    FillStatic(CopyPosedLike(*target, prefab, nullptr), part, material);
  });
}

bool CutSkinnedIntoSkinned::CutMesh(const CutPlane& plane) {
  const SkinnedMeshRenderer& skin = SkinnedSource(*target, target->Get<SkinnedMeshRenderer>());
  const std::size_t nVerts = skin.mesh->positions.size();
  const Material material = FirstMaterial(target->Require<MeshRenderer>());
  const Node& big = RequireTemplate<SkinnedMeshRenderer>(prefabBigPart);
  const Node& small = RequireTemplate<MeshRenderer, MeshCollider>(prefabSmallPart);

  const auto make = [&](const CutPart& part) {
    // The division drops the remainder: with 101 vertices in the source the limit is 50, so a part
    // with 51 is big and one with 50 is small. Vertices added by the cut count too, so more than
    // one part can be big.
    const bool isBig = part.mesh.positions.size() > nVerts / 2;
    Node& piece = CopyPosedLike(*target, isBig ? big : small, target->Parent());
    if (!isBig) return FillStatic(piece, part, material);
    auto& renderer = piece.Require<SkinnedMeshRenderer>();
    // The piece follows the very bones of the source, not copies, which is why they have to
    // outlive the target.
    renderer.bones = skin.bones;
    renderer.rootBone = skin.rootBone;
    Show(renderer, InBindPose(part, skin), material);
    RescueBones(skin);
  };
  return CreateFinalObjects(CutAsPosed(skin, plane, listPooler_, {.logOutlines = true}), listPooler_, make);
}

}  // namespace kitbloom
