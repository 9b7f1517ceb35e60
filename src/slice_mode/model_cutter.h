// Cuts a copy of a model into the parts of a game: at random, as a stored random cut did, or as its author
// did.
#pragma once

#include <span>
#include <vector>

#include "core/catalogue/data_model_3d_v1.h"
#include "engine/scene/node.h"

namespace kitbloom {

/// Each cut takes a part out of the list and appends its two halves. The copy is cut at the scene's origin,
/// unturned, so the pieces come out the same to the bit wherever the game shows them, and the same as the
/// baker's.
class ModelCutter {
 public:
  using FixedCut = DataModel3DV1::FixedSliceData::Cut;

  /// Throws std::runtime_error, saying why, unless the template can be cut. It may have come in a pack.
  static void CheckModel(const Node& model);

  /// Destroys the parts, wherever they are by now, and forgets the cut.
  void ClearDataCut();
  /// Starts again with a copy of `model` as the only part.
  void Begin(const Node& model);

  /// Makes fewer parts only when the biggest can't be cut any further.
  void CutRandomObject(int maxPart);
  /// One cut of those; false when there is no more to make.
  bool CutBiggestPart(int maxPart);
  /// Repeats a random cut. Throws when a plane doesn't cut its part.
  void SetCutDataToObject(std::span<const Vec3> directions);

  /// Throws when a plane doesn't cut its part.
  void SetFixedCutToObject(std::span<const FixedCut> cuts);
  /// One cut of those; false when the plane misses.
  bool Apply(const FixedCut& cut);

  /// What a vector reads as once it has been stored.
  static Vec3 AsStored(Vec3 vector);

  /// Roots, until the game gives them a parent.
  std::vector<Ref<Node>> partsCut;
  /// The normals of a random cut's planes, each of which went through the biggest part there was.
  std::vector<Vec3> cutRandomDirections;

 private:
  int GetIndexBiggestPart() const;
  bool Divide(int index, const Plane& plane, float minVolume = 0);

  float modelVolume_ = 0;
};

}  // namespace kitbloom
