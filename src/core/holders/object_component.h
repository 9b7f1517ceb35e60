// Remembers the colours that a node's renderer had when the node was created.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kitbloom {

class ObjectComponent : public Component {
 public:
  void OnCreated() override;

  /// One for each material; empty when the node has no renderer.
  std::vector<Color> MatDefaultColor;
};

}  // namespace kitbloom
