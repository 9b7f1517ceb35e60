// Lets a picture be dragged anywhere, by a canvas unit for each pixel that the finger travels.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

class ImagePreviewController final : public UiComponent, public DragListener {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    posBeginDrag_ = event.position;
    posRect_ = GetRect().AnchoredPosition();
  }
  void OnDrag(const PointerEvent& event) override {
    GetRect().SetAnchoredPosition(posRect_ + event.position - posBeginDrag_);
  }

 private:
  /// In screen pixels.
  Vec2 posBeginDrag_{0};
  Vec2 posRect_{0};
};

}  // namespace kitbloom
