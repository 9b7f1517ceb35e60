// The base of the cutters that stand in a scene. The plane runs through the cutter's node and faces backward,
// so the up side is behind it. The key H cuts, and a Trigger on the node picks the target.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trigger.h"
#include "mesh_cut/steps/triangle_split.h"

namespace kitbloom {

class PlacedCutter : public Component, public TriggerListener {
 public:
  /// Replaces the target, if there is one and the plane divides it, with its pieces. When the target or a
  /// template lacks something it throws, saying what, and changes nothing.
  void Cut();

  void OnFrame() override;
  void OnTriggerEntered(Node& other) override;

  Ref<Node> target;

 private:
  /// Makes the pieces of `target`; false when it made none.
  virtual bool CutMesh(const CutPlane& plane) = 0;
};

}  // namespace kitbloom
