// A place in a part list. A moment after a press it decides whether the finger is pulling the part out or
// scrolling the list.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

class PartSlot : public UiComponent, public PointerDownListener {
 public:
  /// Seconds of game time from a press to the decision.
  static constexpr float timeCheckMovePart = 0.25f;
  /// In scene units: a finger that has risen further than the first, or stayed within the second, is
  /// dragging.
  static constexpr float deltaYMovePart = 0.35f;
  static constexpr float minDistanceIsMoving = 0.2f;

  void OnPointerDown(const PointerEvent& event) override;
  void OnFrame() override;
  void OnHidden() override { isSelectedPart_ = false; }

 protected:
  /// The slot's place in its list, hidden slots counted.
  int SlotPosition() const;
  /// Whether the press has become a drag that hasn't ended yet.
  bool IsSelectedPart() const { return isSelectedPart_; }
  /// Ends the press check, and the drag if there is one.
  void EndPress();

 private:
  virtual void RaiseBeginDrag() = 0;
  virtual void RaiseEndDrag() = 0;

  Routine ieCheckMovePart();

  RoutineHandle corouCheckMovePart_;
  bool isSelectedPart_ = false;
};

}  // namespace kitbloom
