// A companion of the scroll view of a category's cards. It hears of the pointer, and leaves the scrolling
// alone.
#pragma once

#include "engine/ui/scroll_view.h"

namespace kitbloom {

class ControllerScrollviewCateory final : public Component,
                                          public PointerEnterListener,
                                          public PotentialDragListener {
 public:
  void OnCreated() override { m_scroll = GetNode().Get<ScrollView>(); }
  void OnPointerEnter(const PointerEvent&) override {}
  void OnPotentialDrag(const PointerEvent&) override {}

  Ref<ScrollView> m_scroll;
};

}  // namespace kitbloom
