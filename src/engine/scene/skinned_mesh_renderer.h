// Shows a mesh bent by bones. The bones alone place it: its own node's pose plays no part.
#pragma once

#include <vector>

#include "engine/scene/mesh_renderer.h"

namespace kitbloom {

/// The mesh is posed on the processor, and only in frames in which it or a bone has changed. While a bone is
/// absent, nothing is drawn.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  /// For each bone, from the mesh's space to the scene's. Throws std::invalid_argument when there is no mesh,
  /// or a bone is absent or has no bind pose.
  std::vector<Mat4> BoneMatrices() const;

  void OnDraw(Painter& painter) override;

  /// In the order of the mesh's bind poses.
  std::vector<Ref<Node>> bones;
  Ref<Node> rootBone;

 private:
  /// `posed_` is `posedMesh_` as `posedBy_` bends it.
  SharedMesh posed_;
  SharedMesh posedMesh_;
  std::vector<Mat4> posedBy_;
};

}  // namespace kitbloom
