// A rectangle that can be tapped, and gives way under the finger.
#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

class Button final : public UiComponent, public PointerDownListener, public PointerClickListener {
 public:
  static constexpr bool kReportsChanges = true;

  /// The whole button shrinks a little while it is pressed.
  Button() = default;
  /// `face` sinks by `depth` canvas units while the button is pressed.
  Button(UiRect& face, float depth) : face_(face), depth_(depth) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnHidden() override;
  void OnScope(DrawState& state) const override;

  /// When false it is faded and does nothing, but still stops touches.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  Event<> onClick;

 private:
  Routine iePress();
  /// From 0, at rest, to 1.
  void ShowPress(float amount);

  Ref<UiRect> face_;
  float depth_ = 0;

  bool interactable_ = true;
  bool held_ = false;
  float shownPress_ = 0;
  float restHeight_ = 0;
  Vec3 restScale_ = kOne;
  Vec3 shownScale_ = kOne;
};

}  // namespace kitbloom
