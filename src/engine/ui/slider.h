// A value picked by sliding a finger along a track.
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace kitbloom {

/// It takes touches over its own rectangle, and its range is the width of its handle's parent.
class Slider final : public UiComponent, public PointerDownListener, public DragListener {
 public:
  /// The slider sets the fill's amount and the handle's horizontal anchors.
  Slider(Image& fill, UiRect& handle) : fill_(fill), handle_(handle) {}

  float Value() const { return value_; }
  /// Clamps to the range. Any change raises onValueChanged.
  void SetValue(float value);
  /// 0 to 1 at first.
  void SetRange(float min, float max);

  void OnAttached() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Event<float> onValueChanged;

 private:
  void ShowValue();

  Ref<Image> fill_;
  Ref<UiRect> handle_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace kitbloom
