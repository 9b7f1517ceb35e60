// A slot of the layered mode's lists. Only the selected layer's slots can be pressed, so that is the layer it
// reports.
#pragma once

#include "core/game_events.h"
#include "core/general_variables.h"
#include "play/part_slot.h"

namespace kitbloom {

class EventPartScrollView2 final : public PartSlot {
 private:
  void RaiseBeginDrag() override {
    Events().onBeginDragPartV2(Variables().currentLayerModel, SlotPosition());
  }
  void RaiseEndDrag() override { Events().onEndDragPartV2(Variables().currentLayerModel, SlotPosition()); }
};

}  // namespace kitbloom
