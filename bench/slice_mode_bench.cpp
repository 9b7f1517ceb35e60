// Cutting a slice model at the start of a game, which happens within one frame.

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "engine/scene/mesh_renderer.h"
#include "figure.h"
#include "player/game.h"
#include "slice_mode/model_cutter.h"

namespace kitbloom {
namespace {

/// What the last category's models are cut into.
constexpr int kMostPiecesOfAny = 17;

void CuttingTheHeaviestModel(benchmark::State& state, int leastPieces) {
  Game game;
  DataCategoryV1& catalogue = GameMgr::Instance().gameDataMgr->dataCategoryV1;
  catalogue.LoadData();
  const Node* heaviest = nullptr;
  std::size_t triangles = 0;
  int pieces = 0;
  for (const auto& category : catalogue.dataCategories) {
    for (const auto& entry : category->dataModels) {
      const Node* model = entry->GetModelPrefab();
      const std::size_t count = model ? model->FindBelow<MeshRenderer>()->mesh->TriangleCount() : 0;
      if (count <= triangles) continue;
      heaviest = model;
      triangles = count;
      pieces = std::max(leastPieces, static_cast<DataCategoryV1::Model&>(*entry).baseInfo.maxPartSclice);
    }
  }

  ModelCutter cutter;
  const Work cut = [&] {
    cutter.Begin(*heaviest);
    cutter.CutRandomObject(pieces);
  };
  TimeInBareFrames(state, 1, cut, [&] {
    cutter.ClearDataCut();
    game.Step();
  });
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["pieces"] = pieces;
}
BENCHMARK_CAPTURE(CuttingTheHeaviestModel, into_its_most_pieces, 0)->Apply(Rounds<60>);
BENCHMARK_CAPTURE(CuttingTheHeaviestModel, into_the_most_of_any, kMostPiecesOfAny)->Apply(Rounds<60>);

}  // namespace
}  // namespace kitbloom
