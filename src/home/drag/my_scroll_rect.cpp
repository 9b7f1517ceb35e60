/*
 * Scrolls by a routine that polls the pointer, not by drag events. OnPointerEnter notes where the
 * finger and the content are and starts ieScroll; OnPotentialDrag marks the finger as down, so
 * that entering again during the same press does not start over. OnFrame ends both when the
 * pointer is released or IsOutScreen says so.
 */
#include "home/drag/my_scroll_rect.h"

#include "core/mylog.h"
#include "core/text/ultils_funtion.h"
#include "engine/scene/world.h"
#include "home/drag/canvas_travel.h"

namespace kitbloom {

void MyScrollRect::OnPointerEnter(const PointerEvent& event) {
  Mylog::Log("pointer enter");
  if (isPointerDown_) return;
  InitPara(event.position);
  corou_scroll_.Stop();
  corou_scroll_ = StartRoutine(ieScroll());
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

void MyScrollRect::InitPara(Vec2 pointer) {
  pressPosMouse_ = pointer;
  currentPosContent_ = content->AnchoredPosition();

  const Vec2 size = content->Extent(), view = GetRect().Extent();
  // The anchored position that centres the content in the view. Content 1000 high, with its pivot
  // and anchors at the top of a view of 600, gives 500 - 300 = 200; with a play of 200 either way
  // it moves from 0 to 400.
  Vec2 middle = (content->Pivot() - 0.5f) * size;
  for (int axis : {0, 1}) {
    const float min = content->AnchorMin()[axis], max = content->AnchorMax()[axis];
    if (min == 0 && max == 0) middle[axis] += view[axis] / 2;
    if (min == 1 && max == 1) middle[axis] -= view[axis] / 2;
    if (min == 0 && max == 1) middle[axis] = 0;
  }
  const Vec2 play = glm::max(size - view, 0.f) / 2.f;
  minPosContent_ = middle - play;
  maxPosContent_ = middle + play;
}

Routine MyScrollRect::ieScroll() const {
  for (;;) {
    // Measured from the press, not from the last frame, so a finger that overshot an end has to
    // come back before the content moves again.
    const Vec2 deltaPosMouse = CanvasTravel(pressPosMouse_, GetWorld().GetInput().PointerPosition());
    const Vec2 moved = glm::clamp(currentPosContent_ + deltaPosMouse, minPosContent_, maxPosContent_);
    if (IsMoveHorizontal()) content->SetAnchoredX(moved.x);
    if (IsMoveVerticle()) content->SetAnchoredY(moved.y);
    co_await NextFrame{};
  }
}

}  // namespace kitbloom
