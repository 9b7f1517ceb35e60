// References to nodes and components that know when their target is gone.
#pragma once

#include <cstdint>
#include <vector>

namespace kitbloom {

/// A slot of the object table, and which of the slot's occupants is meant. The default names nothing.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

/// What a Ref can refer to: a node or a component.
class Object {
 public:
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle GetHandle() const { return handle_; }

  /// Null once the object is gone.
  static Object* Find(Handle handle) {
    const bool live = handle.index < slots_.size() && slots_[handle.index].generation == handle.generation;
    return live ? slots_[handle.index].object : nullptr;
  }
  /// Starts fetching what Find will read, for a loop that follows many handles.
  static void FetchSlot(Handle handle) {
    if (handle.index < slots_.size()) __builtin_prefetch(&slots_[handle.index]);
  }

 protected:
  Object();
  /// Only within a TreeCopy, which has reserved the copy's handle.
  Object(const Object& original);

 private:
  friend class TreeCopy;

  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    /// While a TreeCopy includes this object: the handle of its copy.
    Handle copy;
  };

  static Handle Reserve();

  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> freeSlots_;
  Handle handle_;
};

/// Lives while a tree of objects is copied. Every copy's handle is reserved before anything is copied, and a
/// Ref that is copied meanwhile is redirected to the copy of its target. So a component's ordinary copy
/// constructor is all it takes for references inside a copied tree to point into the copy.
class TreeCopy {
 public:
  TreeCopy() { running_ = true; }
  TreeCopy(const TreeCopy&) = delete;
  TreeCopy& operator=(const TreeCopy&) = delete;
  ~TreeCopy();

  void Include(const Object& original);

  static Handle Redirect(Handle handle) { return running_ ? CopyOf(handle) : handle; }

 private:
  static Handle CopyOf(Handle handle);

  static inline bool running_ = false;
  std::vector<Handle> originals_;
};

[[noreturn]] void ThrowAbsentRef();

/// Owns nothing. Reads as absent when it was never set or its target has been destroyed, and throws when it
/// is followed then. `T` may be incomplete where the Ref is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : handle_(target ? target->GetHandle() : Handle{}) {}
  Ref(T& target) : handle_(target.GetHandle()) {}
  Ref(const Ref& other) noexcept : handle_(TreeCopy::Redirect(other.handle_)) {}
  Ref& operator=(const Ref&) = default;

  /// Null when absent.
  T* Get() const { return static_cast<T*>(Object::Find(handle_)); }
  explicit operator bool() const { return Object::Find(handle_) != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowAbsentRef();
    return *target;
  }

  bool operator==(const Ref&) const = default;

 private:
  Handle handle_;
};

}  // namespace kitbloom
