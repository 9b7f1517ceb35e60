/*
 * Weighs the models of both catalogues in a temporary game and keeps the keys of the heaviest.
 * Weigh makes one entry for each model that has a prefab, and FindHeaviest picks from these by two
 * orders.
 */
#include "heaviest.h"

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "engine/scene/mesh_renderer.h"
#include "player/game.h"

namespace kitbloom {
namespace {

struct Weight {
  std::string key;
  std::size_t parts = 0;
  std::size_t triangles = 0;

  // Pairs compare by parts, then triangles: 12 parts with 500 triangles outweigh 11 with 9,000.
  auto PartsFirst() const { return std::pair(parts, triangles); }
};

std::vector<Weight> Weigh(Catalogue& catalogue) {
  std::vector<Weight> weights;
  catalogue.LoadData();
  for (const auto& category : catalogue.dataCategories) {
    for (const auto& model : category->dataModels) {
      const Node* prefab = model->GetModelPrefab();
      if (!prefab) continue;
      Weight& weight = weights.emplace_back(Weight{model->key_model});
      for (const MeshRenderer* renderer : prefab->AllBelow<MeshRenderer>()) {
        ++weight.parts;
        weight.triangles += renderer->mesh->TriangleCount();
      }
      // For a slice model, the number of pieces replaces the count of renderers; the triangles
      // stay as summed.
      if (const auto* slice = dynamic_cast<const DataCategoryV1::Model*>(model.get()))
        weight.parts = slice->baseInfo.maxPartSclice;
    }
  }
  return weights;
}

HeaviestModels FindHeaviest() {
  const Game game;
  GameDataMgr& data = *GameMgr::Instance().gameDataMgr;
  const std::vector<Weight> slice = Weigh(data.dataCategoryV1), layered = Weigh(data.dataCategoryV2);
  // Each list must hold at least one model, as the maximum of an empty range is undefined.
  return {std::ranges::max(slice, {}, &Weight::triangles).key,
          std::ranges::max(layered, {}, &Weight::triangles).key,
          std::ranges::max(slice, {}, &Weight::PartsFirst).key,
          std::ranges::max(layered, {}, &Weight::PartsFirst).key};
}

}  // namespace

const HeaviestModels& Heaviest() {
  // Runs the search on the first call only; later calls return the same keys without starting a
  // game.
  static const HeaviestModels models = FindHeaviest();
  return models;
}

}  // namespace kitbloom
