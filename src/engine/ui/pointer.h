// The interfaces by which a component hears of the pointer. A node with any of them takes touches over its
// UiRect. Unless noted, a callback goes to the touched node or else to its nearest ancestor that listens.
#pragma once

#include "engine/math/math.h"

namespace kitbloom {

/// In screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
};

class PointerListener {
 public:
  virtual ~PointerListener() = default;
};

/// Told on the touched node and all its ancestors when the pointer comes down on them or slides onto them.
class PointerEnterListener : public virtual PointerListener {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerDownListener : public virtual PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// When the pointer is lifted, or when another node takes its drag.
  virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release on the same listener, with no drag between them.
class PointerClickListener : public virtual PointerListener {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told on the pressed node and all its ancestors, after OnPointerDown.
class PotentialDragListener : public virtual PointerListener {
 public:
  virtual void OnPotentialDrag(const PointerEvent& event) = 0;
};

/// A drag begins once the pointer has travelled a little way from its press.
class DragListener : public virtual PointerListener {
 public:
  /// A drag goes to the nearest listener that wants its first `travel`, or, when none does, to the nearest.
  virtual bool WantsDrag(Vec2 /*travel*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// In the frame of OnBeginDrag, and in every later one in which the pointer moves.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelListener : public virtual PointerListener {
 public:
  /// The wheel goes to the outermost listener under it that wants it, so that a page keeps scrolling as the
  /// strips in it pass by.
  virtual bool WantsWheel() const = 0;
  /// Positive away from the player.
  virtual void OnWheel(float notches) = 0;
};

}  // namespace kitbloom
