/*
 * Turns pointer events into a press animation and a click. OnPointerDown starts a routine that
 * moves `shownPress_` to 1, holds it there while `held_` is true, and brings it back to 0.
 * ShowPress applies each amount to the face's height or the node's scale.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <utility>

#include "engine/draw/draw_state.h"
#include "engine/scene/world.h"

namespace kitbloom {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.09f;
constexpr float kPressedScale = 0.95f;
constexpr float kDisabledAlpha = 0.6f;

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  held_ = true;
  // Two routines would pull at the same amount. The new one goes on from wherever the old one had
  // got to.
  StopAllRoutines();
  StartRoutine(iePress());
}

void Button::OnPointerUp(const PointerEvent&) {
  held_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable_) onClick();
}

void Button::OnHidden() {
  held_ = false;
  if (shownPress_ > 0) ShowPress(0);
}

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) Redraw();
}

void Button::OnScope(DrawState& state) const {
  if (!interactable_) state.alpha *= kDisabledAlpha;
}

// It goes all the way down however short the tap, so that every press is seen.
Routine Button::iePress() {
  // A reference, so `realDelta` is fresh after each wait. With frames of 0.02 seconds the press
  // goes 0.4, 0.8, 1.
  const Time& time = GetWorld().GetTime();
  while (held_ || shownPress_ < 1) {
    ShowPress(std::min(shownPress_ + time.realDelta / kSinkSeconds, 1.f));
    co_await NextFrame{};
  }
  while (shownPress_ > 0) {
    ShowPress(std::max(shownPress_ - time.realDelta / kRiseSeconds, 0.f));
    co_await NextFrame{};
  }
}

void Button::ShowPress(float amount) {
  if (face_) {
    // The rest height is read only at amount 0; read in mid-press, it would let the face sink
    // further with every tap.
    if (shownPress_ == 0) restHeight_ = face_->AnchoredPosition().y;
    face_->SetAnchoredY(restHeight_ - depth_ * amount);
  } else {
    // A scale that the game sets meanwhile is the one to come back to.
    if (shownPress_ == 0 || GetNode().LocalScale() != shownScale_) restScale_ = GetNode().LocalScale();
    shownScale_ = restScale_ * glm::mix(1.f, kPressedScale, amount);
    GetNode().SetLocalScale(shownScale_);
  }
  shownPress_ = amount;
}

}  // namespace kitbloom
