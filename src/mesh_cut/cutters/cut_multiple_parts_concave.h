// The most general cutter, for other code to call: it splits the mesh under a target into every connected
// part, within limits on their number and size, and can go on until a model is in a given number of pieces.
#pragma once

#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/node.h"
#include "mesh_cut/containers/list_pooler.h"

namespace kitbloom {

/// A part is a pivot, "parentPart", at the centre of its bounds, and below it a holder, "part", that shows it
/// with the target's material and the cut's. Sizes are the volumes of boxes in the scene, so a model is cut
/// alike at any scale. A target without a mesh, a material or a child, or with a mesh that lacks attributes,
/// makes a cut throw std::invalid_argument before it makes anything. So does a model with no volume, before
/// anything is cut: one that a node on the way to its mesh flattens, or whose holders would be flattened by
/// the first child's rotation and scale. A pose that isn't finite counts as flat.
class CutMultiplePartsConcave : public Component {
 public:
  /// Cuts by the plane through `trPlane` that faces forward, or any way at random, and returns the pivots,
  /// the up side's first. It makes none if they would be more than `maxPart` + 1, or one smaller than
  /// `minSize`; `maxSize` is not looked at. The target stays as it is. The node that holds the mesh places
  /// it, however far below the target, so the parts show where they were cut; the target's first child's
  /// rotation and scale go to the holders, and the normals and tangents are turned to suit them. A part faces
  /// out wherever a node on the way, or a holder, mirrors.
  std::vector<Node*> CutMesh(const Node& target, const Node& trPlane, const Material& matCut, float minSize,
                             float maxSize, int maxPart, bool isRandomDirection);
  /// One cut in a random direction, with next to no limits.
  void CutMesh1Slice(const Node& target, const Node& trPlane, const Material& matCut);
  /// Cuts the biggest piece at random, and switches it off, until there are `maxPart`, or until none can be
  /// cut into parts that are big enough. A model with no volume is refused whatever `maxPart` is.
  void CutMesh(Node& target, int maxPart, const Material& matCut);

  /// Of the box around the mesh, in its own coordinates.
  static float VolumeBoundMesh(const Mesh& mesh);
  static bool MeshSizeInrange(const Mesh& mesh, float minSize, float maxSize);
  /// The first of the biggest in the scene.
  static int GetIndexBiggestPart(const std::vector<Node*>& parts);

 private:
  struct Request;

  std::vector<Node*> Cut(const Request& request);

  ListPooler listPooler_;
};

}  // namespace kitbloom
