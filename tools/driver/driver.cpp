/*
 * Turns gestures into input events and frames. The gestures queue touches through QueueTouch,
 * which keeps fingers_ in line with what the World has been sent, and then step, so that the World
 * handles the events before the call returns. Step is where time passes: it moves the fake clock
 * and runs the World between the two hooks. Restart replaces the World but keeps device_, and with
 * it whatever the fakes hold.
 */
#include "driver/driver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "host/graphics/offscreen_renderer.h"

namespace kitbloom {
namespace {

using Kind = InputEvent::Kind;

/// Long enough for a scroll view to forget how fast the finger was.
constexpr float kRestSeconds = 0.3f;

// At least one, so that even a gesture of no length reaches its end: 0.3 seconds are 18 frames,
// and 0 seconds are 1.
int FramesIn(float seconds) {
  return std::max(RoundToInt(seconds / Driver::kFrameSeconds), 1);
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  device_.display.resolution = options_.screen;
  if (options_.prepare) options_.prepare(device_);
  Restart();
}

Driver::~Driver() = default;

void Driver::Restart() {
  // The old World ends before the next is built, so the two never share the device. The fingers go
  // with it, as the new one has seen no touch.
  world_.reset();
  fingers_.clear();
  const Device fakes = device_.Services();
  // A service from the options takes the place of its fake; the clock, random generator, display,
  // notifier, sharing and system are the fakes in any case.
  const Device services{fakes.clock,
                        fakes.random,
                        fakes.display,
                        options_.audio ? *options_.audio : fakes.audio,
                        options_.store ? *options_.store : fakes.store,
                        options_.http ? *options_.http : fakes.http,
                        options_.ads ? *options_.ads : fakes.ads,
                        fakes.notifier,
                        options_.analytics ? *options_.analytics : fakes.analytics,
                        fakes.sharing,
                        fakes.system};
  world_ = std::make_unique<World>(
      services, options_.contentFolder.empty() ? FindContentFolder() : options_.contentFolder);
  if (options_.boot) options_.boot(*world_);
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    device_.clock.Advance(kFrameSeconds);
    if (beforeFrame) beforeFrame();
    world_->Step();
    if (afterFrame) afterFrame();
  }
}

void Driver::Wait(float seconds) {
  Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before the first frame and once more after the last: a limit of 10
  // seconds gives 600 frames and 601 tests.
  for (int left = FramesIn(limitSeconds); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

Picture Driver::TakePicture() {
  // Made at the first picture, so a run that takes none does without a renderer.
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>();
  return renderer_->Render(world_->LastDrawList(), device_.display.resolution);
}

void Driver::SavePicture(const std::string& path) {
  WriteWholeFile(path, EncodePng(TakePicture()));
}

void Driver::Send(const InputEvent& event) {
  device_.display.Send(event);
  Step();
}

void Driver::QueueTouch(Kind kind, int finger, Vec2 position) {
  // Refuses a second touch-down of a finger, and a move or release of one that isn't down.
  if (fingers_.contains(finger) == (kind == Kind::TouchDown)) {
    throw std::runtime_error(kind == Kind::TouchDown ? "the finger is down already"
                                                     : "the finger isn't down");
  }
  // The last pixel is one less than the size, so 540 by 960 ends at (539, 959). The clamped
  // position is the one remembered, and a later slide starts from there.
  position = glm::clamp(position, Vec2(0), Vec2(device_.display.resolution - 1));
  device_.display.Send({kind, finger, position});
  fingers_[finger] = position;
  if (kind == Kind::TouchUp) fingers_.erase(finger);
}

Vec2 Driver::FingerPosition(int finger) const {
  if (!fingers_.contains(finger)) throw std::runtime_error("the finger isn't down");
  return fingers_.at(finger);
}

void Driver::Press(Vec2 position, int finger) {
  QueueTouch(Kind::TouchDown, finger, position);
  Step();
}

void Driver::MoveTo(Vec2 position, int finger) {
  QueueTouch(Kind::TouchMove, finger, position);
  Step();
}

void Driver::Release(int finger) {
  QueueTouch(Kind::TouchUp, finger, FingerPosition(finger));
  Step();
}

void Driver::SlideTo(Vec2 position, float seconds, int finger) {
  const Vec2 from = FingerPosition(finger);
  const int frames = FramesIn(seconds);
  // Counting from 1 skips the place where the finger already is and ends exactly on the target: 6
  // frames go 1/6, 2/6 and so on to 6/6.
  for (int i = 1; i <= frames; ++i) MoveTo(glm::mix(from, position, static_cast<float>(i) / frames), finger);
}

void Driver::TapAt(Vec2 position) {
  Press(position);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  SlideTo(to, seconds);
  Wait(kRestSeconds);
  Release();
}

void Driver::Swipe(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  SlideTo(to, seconds);
  Release();
}

void Driver::Pinch(Vec2 center, float fromDistance, float toDistance, float seconds) {
  // Both touches are queued before the one step, so the World gets them in the same frame; Press
  // and MoveTo would take a frame for each finger. A distance of 200 puts them 100 to the left and
  // right of the center.
  const auto both = [&](Kind kind, float distance) {
    QueueTouch(kind, 0, center - Vec2(distance / 2, 0));
    QueueTouch(kind, 1, center + Vec2(distance / 2, 0));
    Step();
  };
  const int frames = FramesIn(seconds);
  both(Kind::TouchDown, fromDistance);
  for (int i = 1; i <= frames; ++i) {
    both(Kind::TouchMove, glm::mix(fromDistance, toDistance, static_cast<float>(i) / frames));
  }
  both(Kind::TouchUp, toDistance);
}

void Driver::Wheel(Vec2 position, float notches) {
  Send({.kind = Kind::Wheel, .position = position, .notches = notches});
}

void Driver::PressKey(Key key) {
  Send({.kind = Kind::KeyDown, .key = key});
}

void Driver::Background() {
  // No touch-up is sent for these fingers. Releasing one afterwards throws, and pressing it again
  // is allowed.
  fingers_.clear();
  Send({Kind::Background});
}

void Driver::Foreground() {
  Send({Kind::Foreground});
}

void Driver::Quit() {
  Send({Kind::Quit});
}

}  // namespace kitbloom
