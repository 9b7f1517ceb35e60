// What the authors say about one part of a layered model: what it rests on, and at which turns it fits.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kitbloom {

class ComponentFields;

class PartModelConfig : public Component {
 public:
  /// The ComponentReader of "PartModelConfig".
  static void Read(Node& node, const ComponentFields& fields);
  /// The first on the part or below it. Throws when there is none.
  static PartModelConfig& Of(const Node& part);

  /// One of `markRotation`, or 0 when that is empty.
  float GetRandomRotation() const;
  /// Whether the part fits when it is turned that many degrees against its layer.
  bool FitsAt(float degrees) const;
  /// Whether quarter turns of the layer can bring a part that starts at this turn to fit.
  bool CanStartAt(float degrees) const;

  /// The parts and layers that must be in place first; an empty entry ends the list. Building the model
  /// replaces them with what stands for them in the game: holders and copies.
  std::vector<Ref<Node>> partsRequire;
  /// The turns that the part may start at, in degrees.
  std::vector<float> markRotation;
  bool isFreeRotate = false;
  /// It also fits at a half turn.
  bool isFlipRotate = false;
};

}  // namespace kitbloom
