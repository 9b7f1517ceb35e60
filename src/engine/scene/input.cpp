#include "engine/scene/input.h"

#include <algorithm>
#include <utility>

namespace kitbloom {
namespace {

// The wheel's pinch: two fingers that no device reports, at a distance in pixels that changes every frame.
constexpr int kPinchFingers[] = {-1001, -1002};
constexpr int kPinchMoves = 4;
constexpr float kPinchStart = 400;
constexpr float kPinchStepPerNotch = 22;
constexpr float kMostNotches = 4;

}  // namespace

void Input::QueueReleaseOfAll() {
  std::erase_if(queued_, [](const InputEvent& event) { return event.kind == InputEvent::Kind::TouchDown; });
  for (const Touch& touch : touches_) {
    if (!touch.ended) Queue({InputEvent::Kind::TouchUp, touch.finger, touch.position});
  }
}

void Input::BeginFrame() {
  if (PointerReleased()) pointer_ = false;
  std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches_) touch.began = touch.moved = false;
  keys_ = 0;
  wheelNotches_ = 0;

  // A real finger ends the wheel's pinch, and is seen without delay.
  if (pinchFrame_ > 0) touches_.clear();

  auto next = queued_.begin();
  while (next != queued_.end() && Apply(*next)) ++next;
  queued_.erase(queued_.begin(), next);
  if (pointer_) pointerPosition_ = touches_[0].position;

  if (!touches_.empty()) {
    pinchFrame_ = 0;
    pinchQueued_ = 0;
  }
  if (pinchFrame_ > 0 || pinchQueued_ != 0) ActOutPinch();
}

bool Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Wheel:
      wheelNotches_ += event.notches;
      wheelPosition_ = event.position;
      return true;
    case InputEvent::Kind::KeyDown:
      if (KeyPressed(event.key)) return false;
      keys_ |= 1u << static_cast<int>(event.key);
      return true;
    default:
      return ApplyTouch(event);
  }
}

bool Input::ApplyTouch(const InputEvent& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (event.kind == InputEvent::Kind::TouchDown) {
    if (std::ranges::any_of(touches_, &Touch::ended)) return false;
    if (touch != touches_.end()) return true;
    if (touches_.empty()) pointer_ = true;
    touches_.push_back({event.finger, event.position, true});
    return true;
  }

  if (touch == touches_.end() || touch->ended) return true;
  if (touch->began) return false;
  touch->moved |= std::exchange(touch->position, event.position) != event.position;
  if (event.kind == InputEvent::Kind::TouchMove) return true;
  touch->ended = !touch->moved;
  return touch->ended;
}

// One frame to come down, some to move, one to lift, and one with no fingers so that the next pinch is a new
// one.
void Input::ActOutPinch() {
  const int step = pinchFrame_++;
  if (step == 0) pinchNotches_ = std::clamp(std::exchange(pinchQueued_, 0), -kMostNotches, kMostNotches);
  if (step > kPinchMoves + 1) {
    pinchFrame_ = 0;
    return;
  }
  const float distance = kPinchStart + std::min(step, kPinchMoves) * kPinchStepPerNotch * pinchNotches_;
  for (int i = 0; i < 2; ++i) {
    touches_.push_back({kPinchFingers[i], pointerPosition_ + Vec2(distance * (i - 0.5f), 0), step == 0,
                        step > 0 && step <= kPinchMoves, step > kPinchMoves});
  }
}

}  // namespace kitbloom
