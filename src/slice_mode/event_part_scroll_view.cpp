/*
 * Filters presses through the tutorial, turns the part on a tap and passes the start and end of a
 * drag on as game events that carry the slot's position. During the tutorial a press counts on
 * just the slot it points at. A flag set on a tap and cleared when the tween completes keeps two
 * turns from overlapping.
 */
#include "slice_mode/event_part_scroll_view.h"

#include "core/game_events.h"
#include "core/tutorial_mgr.h"
#include "engine/motion/tween.h"
#include "play/assemble_logic.h"

namespace kitbloom {

void EventPartScrollView::OnPointerDown(const PointerEvent& event) {
  if (Tutorial().isRunningTut && Tutorial().indexPartTut != SlotPosition()) return;
  EndPress();
  PartSlot::OnPointerDown(event);
}

void EventPartScrollView::OnPointerClick(const PointerEvent&) {
  if (IsSelectedPart() || isRotatingPart_ || (Tutorial().isRunningTut && Tutorial().isLockRotatePart)) return;

  // The part may still be following a turn of the model.
  Node& part = GetNode().Child(0);
  // The target is computed from the current rotation, so a turn still in progress has to end
  // first, or the quarter turn would start from an angle in between.
  FinishTweens(part);
  isRotatingPart_ = true;
  TweenLocalRotation(part, part.LocalRotation() * AngleAxis(90, kUp), AssembleLogic::durationRotate)
      .SetEase(ease::Linear)
      .OnComplete([this] {
        isRotatingPart_ = false;
        Tutorial().Achieve(TutorialStep::TurnPart);
      });
}

void EventPartScrollView::RaiseBeginDrag() {
  Events().onBeginDragPart(SlotPosition());
}

void EventPartScrollView::RaiseEndDrag() {
  Events().onEndDragPart(SlotPosition());
}

}  // namespace kitbloom
