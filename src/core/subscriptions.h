// A component's listeners on the event bus, kept in one list so that a single call takes them all off again.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/event.h"

namespace kitbloom {

/// A copy is empty, like the copy of an Event. Destroying the list removes nothing, since the bus may have
/// gone first: its owner clears it in OnHidden or OnDisposed.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) {}
  Subscriptions& operator=(const Subscriptions&) = delete;

  template <class T, class Owner, class... Args>
  void Add(Event<Args...>& event, T* target, void (Owner::*method)(Args...)) {
    event.Add(target, method);
    removals_.push_back([&event, target, method] { event.Remove(target, method); });
  }

  void Clear() {
    for (const auto& remove : removals_) remove();
    removals_.clear();
  }

 private:
  std::vector<std::function<void()>> removals_;
};

}  // namespace kitbloom
