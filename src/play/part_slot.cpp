/*
 * Tells a drag from a scroll by timing the press. A press starts a routine that waits, measures
 * how far the finger has gone and raises the begin of a drag if it counts as one; a release, or
 * leaving the screen, stops the routine and ends the drag.
 */
#include "play/part_slot.h"

#include "core/general_variables.h"
#include "core/text/ultils_funtion.h"
#include "engine/scene/world.h"
#include "play/scene_pointer.h"

namespace kitbloom {

void PartSlot::OnPointerDown(const PointerEvent&) {
  corouCheckMovePart_.Stop();
  if (!Variables().isPauseGame) corouCheckMovePart_ = StartRoutine(ieCheckMovePart());
}

void PartSlot::OnFrame() {
  if (GetWorld().GetInput().PointerReleased() || UltilsFuntion::IsOutScreen()) EndPress();
}

int PartSlot::SlotPosition() const {
  return GetNode().SiblingIndex();
}

void PartSlot::EndPress() {
  corouCheckMovePart_.Stop();
  // OnFrame also calls this when nothing is dragged. Clearing the flag in the same step reports
  // the end once per drag.
  if (std::exchange(isSelectedPart_, false)) RaiseEndDrag();
}

Routine PartSlot::ieCheckMovePart() {
  isSelectedPart_ = false;
  const Vec3 start = PointerInScene();
  co_await Seconds{timeCheckMovePart};

  const Vec3 travel = PointerInScene() - start;
  // A rise of 0.4 is a drag; 0.3 sideways is a scroll; 0.1 in any direction is a finger held
  // still, and so a drag.
  if (travel.y > deltaYMovePart || glm::length(travel) < minDistanceIsMoving) {
    isSelectedPart_ = true;
    RaiseBeginDrag();
  }
}

}  // namespace kitbloom
