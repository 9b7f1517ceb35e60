#include "mesh_cut/cutters/placed_cutter.h"

#include "engine/scene/world.h"
#include "mesh_cut/cutters/scene_parts.h"

namespace kitbloom {

void PlacedCutter::Cut() {
  if (!target || !CutMesh(PlaneAt(GetNode(), -GetNode().Forward()))) return;
  // The node lasts until the frame ends, and must not be cut again before that.
  std::exchange(target, {})->Destroy();
}

void PlacedCutter::OnFrame() {
  if (GetWorld().GetInput().KeyPressed(Key::H)) Cut();
}

void PlacedCutter::OnTriggerEntered(Node& other) {
  target = other;
}

}  // namespace kitbloom
