// The screen, and what the player does to it.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kitbloom {

struct DrawList;

enum class Key { Back, C, G, H };

struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, Wheel, KeyDown, Background, Foreground, Quit };

  Kind kind = Kind::TouchMove;
  /// Tells apart the fingers that are down at one time.
  int finger = 0;
  /// Of a touch or the wheel, in screen pixels from the bottom left, clamped to the screen.
  Vec2 position{0};
  /// Positive when the wheel is rolled away from the player.
  float notches = 0;
  Key key = Key::Back;
};

class Display {
 public:
  virtual ~Display() = default;

  /// The game's picture in screen pixels, between 9:16 and 9:21. Resizing a window doesn't change it: the
  /// picture is scaled and letterboxed, and its border stays the screen's edge.
  virtual Size Resolution() const = 0;
  virtual void SetResolution(Size pixels) = 0;
  virtual void SetFrameRate(int framesPerSecond) = 0;

  /// Appends what has happened since the last call, oldest first.
  virtual void PollInput(std::vector<InputEvent>& events) = 0;
  /// Shows a frame. Not called while the picture stays the same; `list` is valid until the next call.
  virtual void Present(const DrawList& list) = 0;
};

}  // namespace kitbloom
