// The fingers and keys as they stand in this frame. Positions are screen pixels from the bottom left.
#pragma once

#include <span>
#include <vector>

#include "engine/device/display.h"

namespace kitbloom {

struct Touch {
  int finger = 0;
  Vec2 position{0};
  /// What happened to it in this frame; at most one is true.
  bool began = false;
  bool moved = false;
  bool ended = false;
};

/// However quick a tap or a flick, its press, its last move and its release each get a frame of their own.
class Input {
 public:
  explicit Input(Vec2 restingPosition) : pointerPosition_(restingPosition) {}

  // The pointer is the finger that came down on an empty screen. It stays where it was lifted.

  Vec2 PointerPosition() const { return pointerPosition_; }
  bool PointerPressed() const { return pointer_ && touches_[0].began; }
  /// From the frame of the press until, but not in, the frame of the release.
  bool PointerHeld() const { return pointer_ && !touches_[0].ended; }
  bool PointerReleased() const { return pointer_ && touches_[0].ended; }

  /// Oldest first. A finger is still listed in the frame in which it is lifted.
  std::span<const Touch> Touches() const { return touches_; }
  bool KeyPressed(Key key) const { return keys_ >> static_cast<int>(key) & 1; }
  /// How far the wheel was rolled in this frame, away from the player, and over which point.
  float WheelNotches() const { return wheelNotches_; }
  Vec2 WheelPosition() const { return wheelPosition_; }

  // For the World.

  void Queue(const InputEvent& event) { queued_.push_back(event); }
  /// Lifts every finger, after the events queued so far.
  void QueueReleaseOfAll();
  /// Acts out a roll of the wheel as two fingers that spread or close over the next few frames.
  void QueuePinch(float notches) { pinchQueued_ += notches; }
  void BeginFrame();

 private:
  /// False when the event must wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyTouch(const InputEvent& event);
  void ActOutPinch();

  std::vector<InputEvent> queued_;
  std::vector<Touch> touches_;
  /// Whether touches_[0] is the pointer.
  bool pointer_ = false;
  Vec2 pointerPosition_;
  unsigned keys_ = 0;
  float wheelNotches_ = 0;
  Vec2 wheelPosition_{0};

  float pinchQueued_ = 0;
  float pinchNotches_ = 0;
  /// 0 while no pinch is acted out.
  int pinchFrame_ = 0;
};

}  // namespace kitbloom
