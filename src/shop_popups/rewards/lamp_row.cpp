/*
 * Runs blink patterns as endless routines. Chase and Alternate each stop whatever runs before they
 * start their own, so two patterns never mix on one row.
 */
#include "shop_popups/rewards/lamp_row.h"

#include "core/screens/transform_ultil.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"

namespace kitbloom {

void LampRow::Chase(float step) {
  StopAllRoutines();
  StartRoutine(ieLightBlinkType1(step));
}

void LampRow::Alternate(float delay, float step) {
  StopAllRoutines();
  StartRoutine(ieLightBlinkType3(delay, step));
}

void LampRow::OnHidden() {
  for (const Node* lamp : GetNode().Children()) {
    // A lamp may be hidden in mid-blink, and its light would otherwise keep the alpha it had then.
    Image& light = FindIn<Image>(*lamp, "img_light");
    light.SetColor(light.GetColor().WithAlpha(0));
  }
}

Routine LampRow::ieLightBlinkType1(float step) const {
  co_await NextFrame{};
  for (;;) {
    for (int lamp = 0; lamp < GetNode().ChildCount(); ++lamp) {
      Blink(lamp);
      co_await Seconds{step};
    }
    // Comes on top of the wait after the last lamp: with three lamps and a step of 0.1, they blink
    // at 0, 0.1 and 0.2, and the next round begins at 0.4.
    co_await Seconds{step};
  }
}

Routine LampRow::ieLightBlinkType3(float delay, float step) const {
  co_await Seconds{delay};
  // Flips between 0 and 1: of five lamps, 0, 2 and 4 blink, then 1 and 3, and so on.
  for (int first = 0;; first = 1 - first) {
    for (int lamp = first; lamp < GetNode().ChildCount(); lamp += 2) Blink(lamp);
    co_await Seconds{step};
  }
}

void LampRow::Blink(int lamp) const {
  GetNode().Child(lamp).Require<Animator>().Play(stateBlink);
}

}  // namespace kitbloom
