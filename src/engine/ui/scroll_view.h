// A window on a larger rectangle, which follows the finger, glides on and springs back from its ends.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

/// The window is the content's parent: this node, or a viewport below it. Give that node a Clip to hide what
/// sticks out. The game may set the content's position at any time; content that is smaller than the window
/// rests where its pivot says. It moves on real time.
class ScrollView final : public UiComponent,
                         public PotentialDragListener,
                         public DragListener,
                         public WheelListener {
 public:
  enum class Axes { Horizontal, Vertical };

  ScrollView(UiRect& content, Axes axes)
      : horizontal(axes == Axes::Horizontal), vertical(axes == Axes::Vertical), content_(content) {}

  UiRect& Content() const { return *content_; }
  UiRect& Window() const;
  /// Whether it is dragged, gliding or springing back.
  bool IsMoving() const { return dragging_ || moving_; }
  /// Ends a glide.
  void Stop() { velocity_ = Vec2(0); }

  void OnPotentialDrag(const PointerEvent&) override { Stop(); }
  bool WantsDrag(Vec2 travel) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsWheel() const override;
  void OnWheel(float notches) override;
  void OnLateFrame() override;
  void OnHidden() override;

  /// An axis that is switched off stands still, even in the middle of a drag or a glide.
  bool horizontal;
  bool vertical;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  /// The anchored positions at which the content rests.
  Rect Range() const;
  Vec2 InWindow(Vec2 screen) const;
  void MoveContent(Vec2 position);
  void Coast(float seconds);

  Ref<UiRect> content_;
  bool dragging_ = false;
  bool moving_ = false;
  /// In the window's space.
  Vec2 pointer_{0};
  /// How far the finger has taken the content in this frame.
  Vec2 dragged_{0};
  /// Canvas units a second.
  Vec2 velocity_{0};
  /// Where this view last put the content, to notice when the game moves it.
  Vec2 placed_{0};
};

}  // namespace kitbloom
