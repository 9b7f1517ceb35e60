/*
 * Turns a PrefabName into a path by using it as an index into a table, so the table must follow
 * the enum's order. The template at that path is then returned, or given to SimplePool to hand out
 * an instance.
 */
#include "core/pool/prefabs_mgr.h"

#include <iterator>

#include "core/game_mgr.h"
#include "core/pool/simple_pool.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

/// By PrefabName.
constexpr const char* kPaths[] = {
    "GameplayPrefab/LogicGameV1Prefab",
    "GameplayPrefab/LogicGameV2Prefab",
    "UIComponent/categoryPrefab",
    "UIComponent/containModelUIPrefab",
    "Effect/goldFlyPrefab",
    "Effect/gemFlyPrefab",
    "Effect/hintFlyEffect",
    "Effect/EffectPartCorrect",
    "Effect/goldEffect2",
    "Effect/gemEffect2",
    "UIComponent/textMeshLayerPrefab",
};
// Ties the table to the last enumerator: 10 + 1 = 11 paths. It can't notice two swapped rows.
static_assert(std::size(kPaths) == static_cast<int>(PrefabName::TextMeshLayerPrefab) + 1);

}  // namespace

const char* ResourcePath(PrefabName name) {
  return kPaths[static_cast<int>(name)];
}

Node& PrefabsMgr::GetPrefab(PrefabName name) const {
  return gameMgr_.GetWorld().GetResources().Template(ResourcePath(name));
}

Node& PrefabsMgr::Spawn(PrefabName name, Vec3 position) const {
  return SimplePool::Spawn(GetPrefab(name), position);
}

PrefabsMgr& Prefabs() {
  return *GameMgr::Instance().prefabMgr;
}

}  // namespace kitbloom
