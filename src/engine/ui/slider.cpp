/*
 * Keeps a value within a range and shows it through the fill and the handle. Presses and drags
 * both go through OnDrag to SetValue, which clamps, updates the display and then raises the event.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/world.h"

namespace kitbloom {

void Slider::SetValue(float value) {
  value = std::isnan(value) ? value_ : std::clamp(value, min_, max_);
  const bool changed = std::exchange(value_, value) != value;
  // Shown even if the value is unchanged, because SetRange may have moved its share.
  ShowValue();
  if (changed) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::OnAttached() {
  UiComponent::OnAttached();
  ShowValue();
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = handle_->GetNode().Parent()->Require<UiRect>().SceneRect();
  const float x = GetWorld().GetCamera().ScreenToScene(event.position).x;
  // A track from 100 to 300 touched at 150, with a range of 0 to 10, gives 2.5. Touches beyond the
  // track are clamped by SetValue.
  SetValue(glm::mix(min_, max_, (x - track.min.x) / track.Width()));
}

void Slider::ShowValue() {
  // An empty range shows as 0 instead of dividing by zero.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  fill_->SetFillAmount(share);
  handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
}

}  // namespace kitbloom
