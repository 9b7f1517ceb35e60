#include "shop_popups/rewards/lamp_row.h"

#include "core/screens/transform_ultil.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"

namespace kitbloom {

void LampRow::Chase(float step) {
  StopAllRoutines();
  StartRoutine(ieChase(step));
}

void LampRow::Alternate(float delay, float step) {
  StopAllRoutines();
  StartRoutine(ieAlternate(delay, step));
}

void LampRow::OnHidden() {
  for (const Node* lamp : GetNode().Children()) FindIn<Image>(*lamp, "img_light").color.a = 0;
}

Routine LampRow::ieChase(float step) const {
  co_await NextFrame{};
  for (;;) {
    for (int lamp = 0; lamp < GetNode().ChildCount(); ++lamp) {
      Blink(lamp);
      co_await Seconds{step};
    }
    co_await Seconds{step};
  }
}

Routine LampRow::ieAlternate(float delay, float step) const {
  co_await Seconds{delay};
  for (int first = 0;; first = 1 - first) {
    for (int lamp = first; lamp < GetNode().ChildCount(); lamp += 2) Blink(lamp);
    co_await Seconds{step};
  }
}

void LampRow::Blink(int lamp) const {
  GetNode().Child(lamp).Require<Animator>().Play("blink");
}

}  // namespace kitbloom
