#include "engine/ui/canvas.h"

#include "engine/scene/world.h"

namespace kitbloom {

void Canvas::OnAttached() {
  UiComponent::OnAttached();
  GetRect().Place(anchor::kCenter, Camera::kPosition, GetWorld().GetCamera().CanvasSize());
  GetNode().SetLocalScale(Vec3(kCanvasScale));
}

void Clip::OnScope(DrawState& state) const {
  const Rect area = GetRect().SceneRect();
  state.skip |= !area.Overlaps(state.clip.Intersection(GetWorld().GetCamera().View()));
  state.clip = state.clip.Intersection(area);
}

}  // namespace kitbloom
