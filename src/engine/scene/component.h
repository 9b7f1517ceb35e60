// The base of everything that gives a node behaviour or looks.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace kitbloom {

class Node;
class Painter;
class World;
struct DrawState;

/// A component is copied with its node, by its copy constructor: it keeps nodes and components in Refs, never
/// in pointers, and binds its listeners in OnCreated. One that can't be copied (it holds a unique_ptr, or
/// deletes its copy constructor) can't be part of a template.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }
  World& GetWorld() const;
  /// True from just before OnShown until just before OnHidden.
  bool IsShown() const { return shown_; }

  /// Runs the routine's first step at once. It stops when this component's node goes inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Takes the component off its node at the frame's end; the node stays.
  void Remove();

  /// Once, when the node is first active in the hierarchy; before any OnShown of the tree it came with.
  virtual void OnCreated() {}
  /// At each change of activity in the hierarchy.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  /// Once, before the component's first frame.
  virtual void OnFirstShown() {}
  virtual void OnFrame() {}
  /// Every frame, after routines and tweens: the turn of whatever moves by itself.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  /// When the component is removed or its node destroyed, if OnCreated ran. A World that ends calls no hooks.
  virtual void OnDisposed() {}

  /// For shown components only.
  virtual void OnApplicationPause() {}
  virtual void OnApplicationResume() {}
  virtual void OnApplicationQuit() {}

  /// Changes what holds for the drawing and the touches of this node and everything below it.
  virtual void OnScope(DrawState&) const {}
  /// Every frame while shown, parents before children. It changes nothing in the scene.
  virtual void OnDraw(Painter&) {}

  // The hooks that layout is built on. They run on inactive nodes and templates too.

  /// When added to a node, but not when copied with it.
  virtual void OnAttached() {}
  /// After the node's local position was set.
  virtual void OnMoved(Vec3 /*localPosition*/) {}
  virtual void OnParentChanged() {}
  /// After a child came, went, changed places or had its own flag switched.
  virtual void OnChildrenChanged() {}
  /// Once after any number of RequestLayout calls, before any pose is next read.
  virtual void OnLayout() {}

 protected:
  Component() = default;
  Component(const Component& original) : Object(original), kind_(original.kind_) {}

  void RequestLayout();
  /// Tells the painter that what this component draws has changed. A component that draws only from what it
  /// reports so says with `static constexpr bool kReportsChanges = true`; the others are asked every frame.
  void Redraw() const;

 private:
  friend class Node;
  friend class World;

  /// The hooks that are called every frame. A component is visited only for those it overrides.
  enum Phase { kFrame, kAnimate, kLateFrame, kPhaseCount };

  /// What is known of a component's concrete type.
  struct Kind {
    bool takesPart[kPhaseCount];
    /// Null when the type can't be copied.
    std::unique_ptr<Component> (*copy)(const Component&);
    /// Whether it overrides OnScope, and OnDraw, and whether what it draws or scopes can change without its
    /// calling Redraw.
    bool scopes;
    bool draws;
    bool changesUnreported;
  };

  template <class T>
  static const Kind* KindOf();

  /// Calls the hooks that bring the component up to date with its node's activity.
  void CreateIfActive();
  void FollowActivity();
  void RemoveNow();

  Node* node_ = nullptr;
  const Kind* kind_ = nullptr;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool layoutRequested_ = false;
  bool listed_[kPhaseCount] = {};
};

template <class T>
const Component::Kind* Component::KindOf() {
  using Inherited = void (Component::*)();
  constexpr bool kIdleFrame = requires {
    requires std::same_as<decltype(&T::OnFrame), Inherited>;
  };
  constexpr bool kIdleAnimate = requires {
    requires std::same_as<decltype(&T::OnAnimate), Inherited>;
  };
  constexpr bool kIdleLate = requires {
    requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
  };
  constexpr bool kIdleScope = requires {
    requires std::same_as<decltype(&T::OnScope), void (Component::*)(DrawState&) const>;
  };
  constexpr bool kIdleDraw = requires {
    requires std::same_as<decltype(&T::OnDraw), void (Component::*)(Painter&)>;
  };
  static constexpr Kind kKind = [] {
    constexpr bool kReports = requires {
      requires T::kReportsChanges;
    };
    Kind kind{{!kIdleFrame, !kIdleAnimate, !kIdleLate},
              nullptr,
              !kIdleScope,
              !kIdleDraw,
              (!kIdleScope || !kIdleDraw) && !kReports};
    if constexpr (std::is_copy_constructible_v<T>) {
      kind.copy = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    return kind;
  }();
  return &kKind;
}

}  // namespace kitbloom
