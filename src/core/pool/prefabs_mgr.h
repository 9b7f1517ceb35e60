// The templates, other than screens, that code asks for by name.
#pragma once

#include "engine/scene/node.h"

namespace kitbloom {

class GameMgr;

enum class PrefabName {
  LogicGameV1Prefab,
  LogicGameV2Prefab,
  CategoryPrefab,
  ContainModelUIPrefab,
  GoldFlyPrefab,
  GemFlyPrefab,
  HintFlyEffect,
  EffectPartCorrect,
  GoldEffect2,
  GemEffect2,
  TextMeshLayerPrefab,
};

const char* ResourcePath(PrefabName name);

class PrefabsMgr {
 public:
  explicit PrefabsMgr(GameMgr& gameMgr) : gameMgr_(gameMgr) {}

  /// Loaded on first use and kept. Throws when there is no such resource.
  Node& GetPrefab(PrefabName name) const;
  /// An instance from the pool, unturned, at a place in the scene.
  Node& Spawn(PrefabName name, Vec3 position = kZero) const;

 private:
  GameMgr& gameMgr_;
};

PrefabsMgr& Prefabs();

}  // namespace kitbloom
