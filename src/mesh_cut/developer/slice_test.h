// For developers: a place to try out a cut on the key C. As it stands, the key does nothing.
#pragma once

#include "engine/scene/world.h"

namespace kitbloom {

class SliceTest : public Component {
 public:
  void OnFrame() override { GetWorld().GetInput().KeyPressed(Key::C); }

  Ref<Node> targetGameobject;
  int maxPart = 0;
};

}  // namespace kitbloom
