/*
 * Fits a canvas to the camera's view, asks for a redraw only when a layer or alpha really changes,
 * and narrows the clip for a subtree.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/scene/world.h"

namespace kitbloom {

void Canvas::OnAttached() {
  UiComponent::OnAttached();
  GetRect().Place(anchor::kCenter, Camera::kPosition, GetWorld().GetCamera().CanvasSize());
  GetNode().SetLocalScale(Vec3(kCanvasScale));
}

void UiLayer::SetLayer(DrawLayer layer) {
  if (std::exchange(layer_, layer) != layer) Redraw();
}

void FadeGroup::SetAlpha(float alpha) {
  if (std::exchange(alpha_, alpha) != alpha) Redraw();
}

void Clip::OnScope(DrawState& state) const {
  const Rect area = GetRect().SceneRect();
  // The outer clip counts too: a rectangle on the screen but wholly outside its parent's clip is
  // skipped. The |= keeps a skip set further up.
  state.skip |= !area.Overlaps(state.clip.Intersection(GetWorld().GetCamera().View()));
  state.clip = state.clip.Intersection(area);
}

}  // namespace kitbloom
