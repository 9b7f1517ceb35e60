/*
 * Moves the content's anchored position within the limits that Range works out. Drag callbacks
 * move it at once and add up the distance, which OnLateFrame turns into a speed; after the drag,
 * Coast spends that speed by gliding, or springs back from beyond an end. The wheel moves it
 * directly and ends a glide. All of them go through MoveContent, whose record of the last position
 * shows when something else has moved the content.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/world.h"

namespace kitbloom {
namespace {

/// Seconds of the finger's travel that make up the speed at which it lets go.
constexpr float kSpeedMemory = 0.04f;
/// Canvas units a second.
constexpr float kTopSpeed = 9000;
// Slower than this counts as standing still, for a glide, a released drag and the spring.
constexpr float kRestSpeed = 20;
/// A glide slows by the factor e this many times a second.
constexpr float kFriction = 3;
/// Of the critically damped spring at either end, in radians a second.
constexpr float kSpringRate = 15;
/// Canvas units.
constexpr float kRoundingError = 0.01f;
constexpr float kRestDistance = 0.5f;
// The stretch approaches this but never reaches it, however far the finger goes.
constexpr float kFurthestStretch = 600;
constexpr float kWheelStep = 150;
/// The share of the finger's travel that the content follows just past an end.
constexpr float kGive = 0.55f;

/// Moves `position` as a finger does that travels by `travel`: ever less, the further it is outside the
/// range.
float Pull(float position, float travel, float min, float max) {
  // Undoes the stretch to find where the finger would be, adds the travel, and stretches again, so
  // many small moves end where one large move does. From an end at 0, travelling 100 outwards
  // gives about 50.4, and another 100 gives about 93. The lower bound on slack keeps the division
  // finite for content placed 600 or more outside.
  const float edge = std::clamp(position, min, max), over = position - edge;
  const float slack = std::max(1 - std::abs(over) / kFurthestStretch, 0.01f);
  const float finger = edge + over / (kGive * slack) + travel;

  const float newEdge = std::clamp(finger, min, max), pulled = (finger - newEdge) * kGive;
  return newEdge + pulled / (1 + std::abs(pulled) / kFurthestStretch);
}

void Glide(float& position, float& velocity, float seconds) {
  // The exact integral of a decaying speed, so distance doesn't depend on the frame rate while it
  // glides. A speed of 3000 carries the content a little under 1000 units.
  const float slower = velocity * std::exp(-kFriction * seconds);
  position += (velocity - slower) / kFriction;
  velocity = std::abs(slower) < kRestSpeed ? 0 : slower;
}

// The spring's exact solution, so it is the same at any frame rate.
void SpringBack(float& position, float& velocity, float edge, float seconds) {
  // From rest at 100 outside, a sixtieth of a second leaves about 97.4.
  const float over = position - edge, drift = velocity + kSpringRate * over;
  const float decay = std::exp(-kSpringRate * seconds);
  const float left = (over + drift * seconds) * decay;
  velocity = (velocity - kSpringRate * drift * seconds) * decay;

  // Reaching or crossing the edge ends the motion there, so it doesn't swing into the range.
  const bool home = left * over <= 0 || (std::abs(left) < kRestDistance && std::abs(velocity) < kRestSpeed);
  position = home ? edge : edge + left;
  if (home) velocity = 0;
}

}  // namespace

UiRect& ScrollView::Window() const {
  return content_->GetNode().Parent()->Require<UiRect>();
}

bool ScrollView::WantsDrag(Vec2 travel) const {
  // Equal travel on both axes counts as vertical.
  return std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // Travel is measured from here and not from the press, so the content doesn't jump by the drag
  // threshold.
  pointer_ = InWindow(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 before = std::exchange(pointer_, InWindow(event.position));
  const Rect range = Range();
  Vec2 position = content_->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float from = position[axis];
    position[axis] = Pull(from, pointer_[axis] - before[axis], range.min[axis], range.max[axis]);
    // Counts how far the content went, not the finger, so letting go of a stretched view starts at
    // the slower speed that was seen.
    dragged_[axis] += position[axis] - from;
  }
  MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  velocity_ = glm::length(velocity_) < kRestSpeed ? Vec2(0) : glm::clamp(velocity_, -kTopSpeed, kTopSpeed);
}

bool ScrollView::WantsWheel() const {
  const int axis = vertical ? 1 : 0;
  // Content that fits its window declines, which leaves the wheel to another listener.
  return Scrolls(axis) && Range().Extent()[axis] > 0;
}

void ScrollView::OnWheel(float notches) {
  const Rect range = Range();
  const int axis = vertical ? 1 : 0;
  Vec2 position = content_->AnchoredPosition();
  // Turning the wheel away from the player lowers the content and shows what is above it. The
  // clamp below means the wheel never stretches past an end.
  position[axis] += (vertical ? -kWheelStep : kWheelStep) * notches;
  position[axis] = std::clamp(position[axis], range.min[axis], range.max[axis]);
  Stop();
  MoveContent(position);
}

void ScrollView::OnLateFrame() {
  const float seconds = GetWorld().GetTime().realDelta;
  if (seconds <= 0) return;
  // Something else has moved the content since MoveContent, so the old speed no longer applies.
  if (content_->AnchoredPosition() != placed_) Stop();
  if (dragging_) {
    // A running average that favours recent frames: at 60 frames a second the old speed keeps
    // about 66 percent. A finger that rests before lifting adds zeros, so the speed dies away.
    velocity_ =
        glm::mix(std::exchange(dragged_, Vec2(0)) / seconds, velocity_, std::exp(-seconds / kSpeedMemory));
  } else {
    Coast(seconds);
  }
}

void ScrollView::OnHidden() {
  // The router tells hidden nodes nothing, so OnEndDrag would not come to reset this.
  dragging_ = moving_ = false;
  Stop();
}

Rect ScrollView::Range() const {
  const Rect window = Window().LocalRect(), content = content_->LocalRect();
  // The offset between local and anchored positions, which turns the limits into anchored ones.
  const Vec2 origin = Vec2(content_->GetNode().LocalPosition()) - content_->AnchoredPosition();
  // At min the far edges of content and window meet, at max the near ones. A window from -100 to
  // 100 with content from -300 to 300 and no offset gives -200 to 200.
  const Vec2 min = window.max - content.max - origin, max = window.min - content.min - origin;
  // Smaller content makes min exceed max. The range then shrinks to the single point that the
  // pivot picks between them, which also keeps it valid for std::clamp.
  const Vec2 spare = glm::max(min - max, 0.f);
  const Vec2 top = max + spare * content_->Pivot();
  return {glm::min(min, top), top};
}

Vec2 ScrollView::InWindow(Vec2 screen) const {
  return Window().GetNode().ToLocal(GetWorld().GetCamera().ScreenToScene(screen));
}

void ScrollView::MoveContent(Vec2 position) {
  placed_ = position;
  if (position != content_->AnchoredPosition()) content_->SetAnchoredPosition(position);
}

void ScrollView::Coast(float seconds) {
  const Rect range = Range();
  const Vec2 before = content_->AnchoredPosition();
  Vec2 position = before;
  for (int axis = 0; axis < 2; ++axis) {
    const float edge = std::clamp(position[axis], range.min[axis], range.max[axis]);
    // Each axis is settled by itself, so one can spring back while the other glides. A glide may
    // run past an end, and the spring takes over in the next frame with the speed that is left.
    if (!Scrolls(axis)) {
      velocity_[axis] = 0;
    } else if (std::abs(position[axis] - edge) > kRoundingError) {
      SpringBack(position[axis], velocity_[axis], edge, seconds);
    } else {
      Glide(position[axis], velocity_[axis], seconds);
    }
  }
  moving_ = position != before;
  MoveContent(position);
}

}  // namespace kitbloom
