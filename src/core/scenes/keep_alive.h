// Components for nodes that belong to the whole run and not to one scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kitbloom {

/// Keeps its node across scene loads.
class DontDestroyGameobject : public Component {
 public:
  void OnCreated() override;
};

/// Copies each of `prefabs` on its first frame, unless any of its kind has done so in this run.
class SpawnOnceGameobject : public Component {
 public:
  void OnFirstShown() override;

  std::vector<Ref<Node>> prefabs;
};

}  // namespace kitbloom
