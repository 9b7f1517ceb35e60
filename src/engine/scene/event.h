// A list of callbacks that are called together.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kitbloom {

/// Listeners are called at once, in the order they were added; an exception from one reaches the raiser.
/// Those added or removed during a raise count from the next. A copy of an event has no listeners, so a
/// copied button never calls the original's screen.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  /// Adds a listener that stays for the event's life.
  void Add(std::function<void(Args...)> callback) {
    Edit([&](Listeners& listeners) { listeners.push_back(std::move(callback)); });
  }

  /// Adds `target->*method`. The target must be removed before it is destroyed, unless the event goes first.
  template <class T, class Owner>
  void Add(T* target, void (Owner::*method)(Args...)) {
    Add(Bound<Owner>{target, method});
  }

  /// Removes the latest listener that was added with the same two arguments, if there is one.
  template <class T, class Owner>
  void Remove(T* target, void (Owner::*method)(Args...)) {
    Edit([wanted = Bound<Owner>{target, method}](Listeners& listeners) {
      for (auto at = listeners.end(); at != listeners.begin();) {
        const auto* bound = (--at)->template target<Bound<Owner>>();
        if (bound && *bound == wanted) return void(listeners.erase(at));
      }
    });
  }

  void operator()(Args... args) const {
    const std::shared_ptr<const Listeners> snapshot = listeners_;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) listener(args...);
  }

 private:
  using Listeners = std::vector<std::function<void(Args...)>>;

  template <class Owner>
  struct Bound {
    Owner* target;
    void (Owner::*method)(Args...);

    void operator()(Args... args) const { (target->*method)(args...); }
    bool operator==(const Bound&) const = default;
  };

  // The list is replaced, never changed, so a raise in progress keeps the one it started with.
  template <class Change>
  void Edit(Change change) {
    Listeners listeners = listeners_ ? *listeners_ : Listeners{};
    change(listeners);
    listeners_ = std::make_shared<const Listeners>(std::move(listeners));
  }

  std::shared_ptr<const Listeners> listeners_;
};

}  // namespace kitbloom
