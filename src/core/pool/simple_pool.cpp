/*
 * Keeps one pool for each template in the current World and moves instances between its inactive
 * and active lists. Spawn finds or makes the pool, then reuses or copies an instance; Despawn
 * finds the way back through the PoolMember that the copy was given. Both lists hold Refs, since
 * an instance may be destroyed elsewhere while it is listed.
 */
#include "core/pool/simple_pool.h"

#include <deque>
#include <vector>

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

struct Pool {
  Handle prefab;
  int nextId = 1;
  /// The one returned last is at the back.
  std::vector<Ref<Node>> inactive;
  /// In the order in which they were handed out.
  std::vector<Ref<Node>> active;
};

/// A hook that runs during a spawn may make another pool, which must not move the others.
using Pools = std::deque<Pool>;

// Marks an instance as pooled. The reference holds because pools are only appended, never removed.
class PoolMember : public Component {
 public:
  explicit PoolMember(Pool& pool) : myPool(pool) {}

  Pool& myPool;
};

Pool* FindPool(const Node& prefab) {
  for (Pool& pool : World::Current().Static<Pools>()) {
    if (pool.prefab == prefab.GetHandle()) return &pool;
  }
  return nullptr;
}

/// Skips those that something else has destroyed.
Node* TakeInactive(Pool& pool) {
  Node* instance = nullptr;
  // The step pops each entry that was read, the live one included. With A, B and a destroyed node
  // at the back, it pops twice, returns B and leaves A.
  for (; !instance && !pool.inactive.empty(); pool.inactive.pop_back()) instance = pool.inactive.back().Get();
  return instance;
}

}  // namespace

Node& SimplePool::Spawn(const Node& prefab, Vec3 position, Quat rotation) {
  Init(prefab);
  Pool& pool = *FindPool(prefab);

  Node* instance = TakeInactive(pool);
  if (instance) {
    instance->SetPosition(position);
    instance->SetRotation(rotation);
  } else {
    instance = &prefab.Copy(position, rotation);
    instance->SetName(fmt::format("{} ({})", prefab.Name(), pool.nextId++));
    instance->Add<PoolMember>(pool);
  }
  // Listed before it is switched on, so code that SetActive triggers already gets it from
  // GetLastActiveobj.
  pool.active.emplace_back(instance);
  instance->SetActive(true);
  return *instance;
}

void SimplePool::Despawn(Node& object) {
  const PoolMember* member = object.Get<PoolMember>();
  if (!member) {
    LogDebug("Object '{}' wasn't spawned from a pool. Destroying it instead.", object.Name());
    return object.Destroy();
  }
  // Without this, a second return would list the node twice and two later requests would share it.
  if (!object.IsActiveSelf()) return;

  object.SetActive(false);
  member->myPool.inactive.emplace_back(object);
  std::erase(member->myPool.active, Ref<Node>(object));
}

Node* SimplePool::GetLastActiveobj(const Node& prefab) {
  Pool* pool = FindPool(prefab);
  if (!pool) return nullptr;
  // Destroyed instances may never have passed through Despawn, so their entries are dropped here.
  std::erase_if(pool->active, [](const Ref<Node>& instance) { return !instance; });
  return pool->active.empty() ? nullptr : pool->active.back().Get();
}

void SimplePool::Init(const Node& prefab, int count) {
  if (FindPool(prefab)) return;
  Pool& pool = World::Current().Static<Pools>().emplace_back();
  pool.prefab = prefab.GetHandle();
  pool.inactive.reserve(count);
}

void SimplePool::Preload(const Node& prefab, int count) {
  Init(prefab, count);
  std::vector<Node*> instances(count);
  // Takes all of them out before returning any; a Despawn after each Spawn would hand out the same
  // instance every time and leave just one ready.
  for (Node*& instance : instances) instance = &Spawn(prefab);
  for (Node* instance : instances) Despawn(*instance);
}

}  // namespace kitbloom
