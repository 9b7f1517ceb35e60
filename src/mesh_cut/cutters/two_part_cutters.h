// The cutters that make exactly two pieces, the top and the bottom, of the static mesh on their target. Both
// are copies of one template, which needs a MeshRenderer, and show their halves where the target stood. The
// vertices of their caps have the texture coordinates (0, 0) and normals of length 3.
#pragma once

#include "engine/draw/material.h"
#include "mesh_cut/cutters/placed_cutter.h"

namespace kitbloom {

/// One fan over all the points of the cut, in the body's own submesh: enough for a convex shape.
class CutSimpleConvex : public PlacedCutter {
 public:
  Ref<Node> prefabPart;

 private:
  bool CutMesh(const CutPlane& plane) override;
};

/// A fan for each outline, in a second submesh. The pieces are named "top" and "bottom".
class CutSimpleConcave : public PlacedCutter {
 public:
  Ref<Node> prefabPart;
  Material matCut;

 private:
  bool CutMesh(const CutPlane& plane) override;
};

}  // namespace kitbloom
