/*
 * Keeps nodes across scene loads, and copies a set of prefabs once in a run, guarded by a flag
 * that the world holds.
 */
#include "core/scenes/keep_alive.h"

#include <utility>

#include "engine/scene/world.h"

namespace kitbloom {
namespace {

struct SpawnOnceState {
  bool isSpawned = false;
};

}  // namespace

void DontDestroyGameobject::OnCreated() {
  GetNode().KeepAcrossScenes();
}

void SpawnOnceGameobject::OnFirstShown() {
  // The flag is set before the copying, and even when `prefabs` is empty.
  if (std::exchange(GetWorld().Static<SpawnOnceState>().isSpawned, true)) return;
  for (const Ref<Node>& prefab : prefabs) prefab->Copy();
}

}  // namespace kitbloom
