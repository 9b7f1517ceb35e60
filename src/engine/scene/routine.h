// Routines: functions that wait for a frame or a time and then go on.
//
//   Routine Lamp::ieBlink(float period) {
//     for (;;) {
//       Toggle();
//       co_await Seconds{period};
//     }
//   }
//   blinking_ = StartRoutine(ieBlink(0.5f));
//
// A routine outlives the call that starts it, so it takes its arguments by value and is never a capturing
// lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace kitbloom {

class Component;

struct NextFrame {};

/// Game time, which stands still while the game is paused.
struct Seconds {
  float count = 0;
};

struct RealSeconds {
  float count = 0;
};

/// Does nothing until it is given to Component::StartRoutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame) { return await_transform(RealSeconds{}); }
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);

    /// The routine goes on in the first frame after `frame` in which both times have come.
    std::uint64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
  };

  Routine(Routine&& other) noexcept : body_(std::exchange(other.body_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(body_, other.body_);
    return *this;
  }
  ~Routine() {
    if (body_) body_.destroy();
  }

 private:
  friend class Routines;

  explicit Routine(std::coroutine_handle<promise_type> body) : body_(body) {}

  std::coroutine_handle<promise_type> body_;
};

/// Names a started routine; a default one names none.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  /// Harmless when the routine has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;
  /// Whether a routine was ever started into this handle, running still or not.
  explicit operator bool() const { return id_ != 0; }

 private:
  friend class Routines;

  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

/// The World's running routines, oldest first.
class Routines {
 public:
  RoutineHandle Start(const Component& owner, Routine routine);
  void StopAll(const Component& owner);
  /// Lets every routine whose wait is over take its next step.
  void Advance();

 private:
  friend class RoutineHandle;

  struct Entry {
    std::uint64_t id;
    Handle owner;
    Routine routine;
    bool stopped = false;

    bool IsRunning() const { return !stopped && !routine.body_.done(); }
  };

  Entry* Find(std::uint64_t id);

  std::vector<Entry> entries_;
  std::uint64_t lastId_ = 0;
};

}  // namespace kitbloom
