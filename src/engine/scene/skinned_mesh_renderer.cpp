/*
 * Poses a mesh by its bones and hands the result to the painter, keeping the posed copy until the
 * mesh or a bone matrix differs.
 */
#include "engine/scene/skinned_mesh_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/log.h"
#include "engine/draw/painter.h"
#include "engine/geometry/skinning.h"
#include "engine/scene/node.h"

namespace kitbloom {

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
  if (!mesh || mesh->bindPoses.size() < bones.size()) throw std::invalid_argument("a bone has no bind pose");
  std::vector<Mat4> matrices;
  for (const Ref<Node>& bone : bones) {
    if (!bone) throw std::invalid_argument("a bone is absent");
    // The size before the push is this bone's index, so bone 2 takes bind pose 2.
    matrices.push_back(bone->LocalToScene() * mesh->bindPoses[matrices.size()]);
  }
  return matrices;
}

void SkinnedMeshRenderer::OnDraw(Painter& painter) {
  // An absent bone is an expected state and is passed over quietly; too few bind poses still
  // throw, inside Guarded.
  if (!mesh || std::ranges::any_of(bones, [](const Ref<Node>& bone) { return !bone; })) return;
  Guarded(GetNode().Name(), [&] {
    std::vector<Mat4> matrices = BoneMatrices();
    if (mesh != posedMesh_ || matrices != posedBy_) {
      posed_ = Share(Posed(*mesh, matrices));
      posedMesh_ = mesh;
      posedBy_ = std::move(matrices);
    }
    // The posed vertices are in scene space already, hence the identity.
    painter.AddMesh(posed_, materials, Mat4(1));
  });
}

}  // namespace kitbloom
