// A plain scroll view: its content follows the finger, and stops dead at its ends and when it is let go.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

class MyScrollRect final : public UiComponent, public PointerEnterListener, public PotentialDragListener {
 public:
  /// With a finger, a press on the view first enters it, so this is where a scroll begins.
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnFrame() override;

  bool IsMoveHorizontal() const { return Horizontal && content->Width() > GetRect().Width(); }
  bool IsMoveVerticle() const { return Verticle && content->Height() > GetRect().Height(); }

  bool Horizontal = false;
  bool Verticle = false;
  /// A child of this node.
  Ref<UiRect> content;

 private:
  void InitPara(Vec2 pointer);
  Routine ieScroll() const;

  /// In screen pixels.
  Vec2 pressPosMouse_{0};
  /// The content's anchored position when the scroll began, and the bounds that it had then.
  Vec2 currentPosContent_{0};
  Vec2 minPosContent_{0};
  Vec2 maxPosContent_{0};
  RoutineHandle corou_scroll_;
  bool isPointerDown_ = false;
};

}  // namespace kitbloom
