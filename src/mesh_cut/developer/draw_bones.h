// For developers: draws a line from each bone of a skinned mesh to its parent.
#pragma once

#include "engine/scene/skinned_mesh_renderer.h"

namespace kitbloom {

/// Removes itself unless it finds a SkinnedMeshRenderer on or below its node.
class DrawBones : public Component {
 public:
  void OnFirstShown() override;
  void OnLateFrame() override;

 private:
  Ref<SkinnedMeshRenderer> m_Renderer;
};

}  // namespace kitbloom
