// The one object pool. What comes and goes often is switched off and kept, by template, for the next request.
#pragma once

#include "engine/scene/node.h"

namespace kitbloom {

struct SimplePool {
  /// A pool's initial room; no limit.
  static constexpr int DEFAULT_POOL_SIZE = 3;

  /// The instance returned last, or else a new one named "<template> (<number>)"; switched on, at that place
  /// in the scene. A reused instance keeps its parent and its state.
  static Node& Spawn(const Node& prefab, Vec3 position = kZero, Quat rotation = kNoRotation);
  /// Switches an instance off and keeps it; does nothing when it is off already. A node that no pool made is
  /// destroyed.
  static void Despawn(Node& object);
  /// The instance handed out last of those that are still out, or null.
  static Node* GetLastActiveobj(const Node& prefab);

  /// Makes the template's pool, with room for `count`, if it has none.
  static void Init(const Node& prefab, int count = DEFAULT_POOL_SIZE);
  /// Has `count` instances ready for later requests.
  static void Preload(const Node& prefab, int count);
};

}  // namespace kitbloom
