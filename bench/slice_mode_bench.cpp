// Cutting a slice model into its most pieces at the start of a game, which happens within one frame.

#include "core/data/game_data_mgr.h"
#include "engine/scene/mesh_renderer.h"
#include "figure.h"
#include "heaviest.h"
#include "player/game.h"
#include "player/home_player.h"
#include "slice_mode/model_cutter.h"

namespace kitbloom {
namespace {

int MostPieces(const std::string& key) {
  return static_cast<DataCategoryV1::Model&>(FindModel(key)).baseInfo.maxPartSclice;
}

using Choice = std::string HeaviestModels::*;

/// Cuts the model `chosen` into as many pieces as the model `piecesOf` can have.
void CuttingAModel(benchmark::State& state, Choice chosen, Choice piecesOf) {
  const HeaviestModels& heaviest = Heaviest();
  Game game;
  const Node& model = *FindModel(heaviest.*chosen).GetModelPrefab();
  const int pieces = MostPieces(heaviest.*piecesOf);

  ModelCutter cutter;
  const Work cut = [&] {
    cutter.Begin(model);
    cutter.CutRandomObject(pieces);
  };
  TimeInBareFrames(state, 1, cut, [&] {
    cutter.ClearDataCut();
    game.Step();
  });
  state.SetLabel(heaviest.*chosen);
  state.counters["triangles"] = static_cast<double>(model.FindBelow<MeshRenderer>()->mesh->TriangleCount());
  state.counters["pieces"] = pieces;
}

constexpr Choice kByTriangles = &HeaviestModels::slice, kByPieces = &HeaviestModels::sliceByPieces;
BENCHMARK_CAPTURE(CuttingAModel, most_triangles, kByTriangles, kByTriangles)->Apply(Rounds<60>);
BENCHMARK_CAPTURE(CuttingAModel, most_pieces, kByPieces, kByPieces)->Apply(Rounds<60>);
BENCHMARK_CAPTURE(CuttingAModel, most_of_both, kByTriangles, kByPieces)->Apply(Rounds<60>);

}  // namespace
}  // namespace kitbloom
