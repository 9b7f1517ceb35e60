// What the authors say about a model apart from its geometry, kept in a small file of its own so that a
// catalogue can show the model without loading it.
#pragma once

#include "core/data/unlock_model_type.h"
#include "engine/draw/texture.h"
#include "engine/scene/component.h"

namespace kitbloom {

class ComponentFields;

enum class AxisRotateComplete { X, Y, Z };

class ModelConfig : public Component {
 public:
  /// The ComponentReader of "ModelConfig". GameDataMgr teaches it to the resources.
  static void Read(Node& node, const ComponentFields& fields);

  /// The thumbnail.
  Sprite spriteUI;
  AxisRotateComplete axisRotateComplete = AxisRotateComplete::X;
  /// Only the authors' note: a catalogue goes by the model's prices.
  UnlockModelType unlockType = UnlockModelType::Free;
};

}  // namespace kitbloom
