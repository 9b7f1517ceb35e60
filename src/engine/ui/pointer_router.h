// Hands the pointer's presses, drags and clicks to the UI under it. What is drawn last is touched first.
#pragma once

#include "engine/draw/draw_state.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"

namespace kitbloom {

class PointerRouter {
 public:
  /// Canvas units that the pointer travels before a press becomes a drag.
  static constexpr float kDragThreshold = 22;

  /// Calls this frame's pointer callbacks; with `advertsOnly`, none below the adverts' layer. Returns whether
  /// the UI took the wheel.
  bool Route(const Input& input, bool advertsOnly);
  /// Ends the press without a click.
  void Cancel();

  /// The node that a touch at this screen position would land on, or null.
  Node* NodeAt(Vec2 screen) const;
  bool IsOverUi(Vec2 screen) const { return NodeAt(screen) != nullptr; }

 private:
  void Press();
  void Move();
  void BeginDrag();
  void Release();
  void Enter(Node* node);
  bool Roll(Vec2 screen, float notches) const;

  DrawLayer lowestLayer_ = DrawLayer::Page;
  PointerEvent event_;
  /// Where the press landed, until it becomes a drag, and what the pointer is over now.
  Ref<Node> pressed_;
  Ref<Node> entered_;
  /// The nodes that are owed OnPointerUp, OnPointerClick and OnEndDrag.
  Ref<Node> held_;
  Ref<Node> clickable_;
  Ref<Node> dragged_;
};

}  // namespace kitbloom
