// A row of lamps that blink in a pattern until they are given another or hidden.
#pragma once

#include "engine/scene/node.h"

namespace kitbloom {

/// Each child of its node is a lamp: it has an Animator with the state `stateBlink`, and an Image
/// "img_light". Times are seconds of game time.
class LampRow final : public Component {
 public:
  static constexpr char stateBlink[] = "blink";

  /// One lamp after another, with a step's rest after the last.
  void Chase(float step);
  /// The even lamps and the odd ones in turn.
  void Alternate(float delay, float step);

  /// Puts the lights out.
  void OnHidden() override;

 private:
  Routine ieLightBlinkType1(float step) const;
  Routine ieLightBlinkType3(float delay, float step) const;
  void Blink(int lamp) const;
};

}  // namespace kitbloom
