// The frame in which a layered game builds its layers and fills its lists, for the model with the most parts.
#include <stdexcept>

#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "figure.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "player/game.h"
#include "player/layer_player.h"

namespace kitbloom {
namespace {

std::string LargestModel() {
  Catalogue& catalogue = GameMgr::Instance().gameDataMgr->dataCategoryV2;
  catalogue.LoadData();
  std::pair<std::size_t, std::string> largest;
  for (const auto& category : catalogue.dataCategories) {
    for (const auto& model : category->dataModels) {
      largest =
          std::max(largest, {model->GetModelPrefab()->AllBelow<MeshRenderer>().size(), model->key_model});
    }
  }
  return largest.second;
}

void BuildingTheLargestLayeredModel(benchmark::State& state) {
  Game game;
  game.OpenModel(LargestModel());
  LayerPlayer player(game);
  player.WaitUntilReady();

  // A restart always takes the same number of frames, of which the last one builds.
  int frames = 0;
  for (Events().onRestart(); !player.IsPlaying(); game.Step()) ++frames;
  const Work restart = [&] {
    Events().onRestart();
    game.Step(frames - 1);
  };
  const Work build = [&] {
    const bool wasBuilt = player.IsPlaying();
    game.Step();
    if (wasBuilt || !player.IsPlaying()) throw std::logic_error("the timed frame isn't the one that builds");
  };
  TimeInBareFrames(state, 1, build, restart);
}
BENCHMARK(BuildingTheLargestLayeredModel)->Apply(Rounds<40>);

}  // namespace
}  // namespace kitbloom
