// The cutters that turn every connected part of their target into a copy of a template, with the target's
// rotation, scale and material. A static piece's template needs a MeshRenderer and a MeshCollider.
#pragma once

#include "mesh_cut/containers/list_pooler.h"
#include "mesh_cut/cutters/placed_cutter.h"

namespace kitbloom {

/// Cuts the static mesh on the target itself.
class CutMultiplePartsConcaveAndConcavePolygon : public PlacedCutter {
 public:
  Ref<Node> prefabPart;

 private:
  bool CutMesh(const CutPlane& plane) override;

  ListPooler listPooler_;
};

/// Cuts the first skinned mesh on or below the target, as it is posed, into static pieces. Their normals stay
/// those of the bind pose.
class CutSkinnedIntoNonSkinned : public PlacedCutter {
 public:
  Ref<Node> prefabPart;

 private:
  bool CutMesh(const CutPlane& plane) override;

  ListPooler listPooler_;
};

/// Cuts the skinned mesh on the target itself, as it is posed, into pieces under the target's parent. One
/// with more than half as many vertices as that mesh goes on following its bones; the others are static.
class CutSkinnedIntoSkinned : public PlacedCutter {
 public:
  /// Needs a SkinnedMeshRenderer.
  Ref<Node> prefabBigPart;
  Ref<Node> prefabSmallPart;

 private:
  bool CutMesh(const CutPlane& plane) override;

  ListPooler listPooler_;
};

class CutSkeletonIntoSkinned : public CutSkinnedIntoSkinned {};

}  // namespace kitbloom
