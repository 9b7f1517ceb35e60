// Lets a picture be dragged anywhere: it stays under the finger.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "home/drag/canvas_travel.h"

namespace kitbloom {

class ImagePreviewController final : public UiComponent, public DragListener {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    posBeginDrag_ = event.position;
    posRect_ = GetRect().AnchoredPosition();
  }
  void OnDrag(const PointerEvent& event) override {
    GetRect().SetAnchoredPosition(posRect_ + CanvasTravel(posBeginDrag_, event.position));
  }

 private:
  /// In screen pixels.
  Vec2 posBeginDrag_{0};
  /// The anchored position when the drag began.
  Vec2 posRect_{0};
};

}  // namespace kitbloom
