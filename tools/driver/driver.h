// Runs a World on a device of fakes and plays it as a person would: by touches, a frame at a time. Tests,
// kitbloom-lab and kitbloom-bench all go through it.
//
// Positions are screen pixels from the bottom left. Every action steps the frames that it takes, and one that
// can't be done throws std::runtime_error, saying why.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/device/fakes/fake_device.h"
#include "engine/scene/world.h"

namespace kitbloom {

class OffscreenRenderer;
class ScrollView;

/// A node, or the way to find it: a name, or names joined by '/', each anywhere below the one before. Of
/// several nodes that fit, an active one is meant, and of those the one that a finger can reach.
class Target {
 public:
  Target(const char* path) : path_(path) {}
  Target(std::string path) : path_(std::move(path)) {}
  Target(Node& node) : path_(node.Name()), node_(&node) {}

 private:
  friend class Driver;

  std::string path_;
  Node* node_ = nullptr;
};

struct DriverOptions {
  Size screen{540, 960};
  /// In place of the baked content, when it isn't empty.
  std::string contentFolder;
  /// Real services in place of the fakes; they must outlive the driver.
  SettingsStore* store = nullptr;
  Http* http = nullptr;
  AdService* ads = nullptr;
  AudioOutput* audio = nullptr;
  Analytics* analytics = nullptr;
  /// Runs once, before the first World: the place to seed the store, the calendar or the random generator.
  std::function<void(FakeDevice&)> prepare;
  /// Runs on each new World, before its first frame.
  std::function<void(World&)> boot;
};

class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  /// Starts a World on the baked content.
  explicit Driver(DriverOptions options = {});
  virtual ~Driver();

  FakeDevice& GetDevice() { return device_; }
  World& GetWorld() const { return *world_; }

  // Time.

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Steps until `condition` holds, and tells whether it did within the limit.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 10);
  /// Called around every frame.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;

  // Looking.

  /// Null when there is none. An inactive node is found only when no active one fits.
  Node* Find(const Target& target) const;
  Node& Get(const Target& target) const;
  /// Whether it is active, not faded out, and at least partly on the screen and inside its clips.
  bool IsVisible(const Target& target) const;
  /// Whether Tap would succeed now.
  bool CanTap(const Target& target) const;
  /// Of its own Text, or the first one shown below it.
  std::string TextOf(const Target& target) const;
  /// The middle of its rectangle, or its position when it has none.
  Vec2 PositionOf(const Target& target) const;
  /// The last frame, drawn by the game's renderer.
  Picture TakePicture();
  /// As a PNG file.
  void SavePicture(const std::string& path);

  // Fingers. Each of the first three takes one frame.

  void Press(Vec2 position, int finger = 0);
  void MoveTo(Vec2 position, int finger = 0);
  void Release(int finger = 0);
  bool IsDown(int finger) const { return fingers_.contains(finger); }
  /// Moves a finger that is down along a straight line.
  void SlideTo(Vec2 position, float seconds, int finger = 0);

  /// Throws when the control is absent, hidden, off the screen or covered.
  void Tap(const Target& target);
  void TapAt(Vec2 position);
  /// Comes to rest before it lets go, so nothing glides on.
  void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
  /// Lets go at full speed.
  void Swipe(Vec2 from, Vec2 to, float seconds = 0.1f);
  /// Two fingers on either side of `center`, from one distance apart to another.
  void Pinch(Vec2 center, float fromDistance, float toDistance, float seconds = 0.3f);
  /// Drags the scroll views around the target until its middle is well inside them and they are at rest.
  void ScrollIntoView(const Target& target);

  // The rest of the device.

  void Wheel(Vec2 position, float notches);
  void PressKey(Key key);
  void Back() { PressKey(Key::Back); }
  void Background();
  void Foreground();
  /// The orderly way out.
  void Quit();
  /// A new World on the same device. Without a Quit before it, the old one ends as if it had been killed.
  void Restart();

 private:
  /// Takes a frame.
  void Send(const InputEvent& event);
  void QueueTouch(InputEvent::Kind kind, int finger, Vec2 position);
  Vec2 FingerPosition(int finger) const;
  void ScrollTo(const Node& node, const ScrollView& view);

  DriverOptions options_;
  FakeDevice device_;
  std::unique_ptr<World> world_;
  std::map<int, Vec2> fingers_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace kitbloom
