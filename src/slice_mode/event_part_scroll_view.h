// A slot of the slice model's part list. Besides the drag, a tap on it gives its part a quarter turn.
#pragma once

#include "play/part_slot.h"

namespace kitbloom {

class EventPartScrollView final : public PartSlot, public PointerClickListener {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void RaiseBeginDrag() override;
  void RaiseEndDrag() override;

  bool isRotatingPart_ = false;
};

}  // namespace kitbloom
