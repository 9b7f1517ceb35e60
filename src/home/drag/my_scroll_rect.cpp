#include "home/drag/my_scroll_rect.h"

#include <algorithm>

#include "core/mylog.h"
#include "core/text/ultils_funtion.h"
#include "engine/scene/world.h"

namespace kitbloom {

void MyScrollRect::OnPointerEnter(const PointerEvent& event) {
  Mylog::Log("pointer enter");
  if (isPointerDown_) return;
  corou_scroll_.Stop();
  corou_scroll_ = StartRoutine(ieScroll(event.position));
}

void MyScrollRect::OnPotentialDrag(const PointerEvent&) {
  Mylog::Log("pointer down");
  isPointerDown_ = true;
}

void MyScrollRect::OnFrame() {
  if (!GetWorld().GetInput().PointerReleased() && !UltilsFuntion::IsOutScreen()) return;
  corou_scroll_.Stop();
  isPointerDown_ = false;
}

Rect MyScrollRect::Bounds() const {
  const Vec2 size = content->Extent(), view = GetRect().Extent();
  Vec2 middle = (content->Pivot() - 0.5f) * size;
  for (int axis : {0, 1}) {
    const float min = content->AnchorMin()[axis], max = content->AnchorMax()[axis];
    if (min == 0 && max == 0) middle[axis] += view[axis] / 2;
    if (min == 1 && max == 1) middle[axis] -= view[axis] / 2;
    if (min == 0 && max == 1) middle[axis] = 0;
  }
  const Vec2 play = glm::max(size - view, 0.f) / 2.f;
  return {middle - play, middle + play};
}

Routine MyScrollRect::ieScroll(Vec2 pressPosMouse) const {
  const Vec2 start = content->AnchoredPosition();
  const Rect bounds = Bounds();
  for (;;) {
    const Vec2 moved =
        glm::clamp(start + GetWorld().GetInput().PointerPosition() - pressPosMouse, bounds.min, bounds.max);
    if (IsMoveHorizontal()) content->SetAnchoredX(moved.x);
    if (IsMoveVerticle()) content->SetAnchoredY(moved.y);
    co_await NextFrame{};
  }
}

}  // namespace kitbloom
