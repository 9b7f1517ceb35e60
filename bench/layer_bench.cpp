// The frame in which a layered game builds its layers and fills its lists, for the model with the most parts.
#include <stdexcept>

#include "core/game_events.h"
#include "figure.h"
#include "heaviest.h"
#include "player/game.h"
#include "player/layer_player.h"

namespace kitbloom {
namespace {

void BuildingTheLargestLayeredModel(benchmark::State& state) {
  const std::string key = Heaviest().layeredByParts;
  Game game;
  game.OpenModel(key);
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
