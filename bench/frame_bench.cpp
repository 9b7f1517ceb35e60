// The heaviest frames of the real game: its own work (a step and its draw list), and that with the drawing.
//
// Each round plays a busy moment in a new game, with a bare frame after every frame. A frame then counts with
// its best time of all rounds, which takes out the machine's noise but not what the frame has to load.
#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "bare/bare_frame.h"
#include "core/general_variables.h"
#include "figure.h"
#include "heaviest.h"
#include "host/graphics/offscreen_renderer.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "player/game.h"
#include "player/home_player.h"
#include "player/layer_player.h"
#include "player/slice_player.h"
#include "slice_mode/assemble_v1_main_logic.h"

namespace kitbloom {
namespace {

using Action = std::function<void(Game&)>;

/// Until the victory screen stands, in a full shower of confetti.
constexpr float kCelebrationSeconds = 1.5f;

// Home: nine open rows fly past, one page slides over another, and a popup opens over that.

void Browse(Game& game) {
  game.Swipe({270, 760}, {270, 160}, 0.5f);
  game.Wait(0.3f);
  OpenTab(game, HomeTab::Layered);
  game.Tap("bt_setting");
  game.Wait(0.3f);
}

// The slice mode, with the glass preview and a hint's ghost.

void OpenSliceModel(Game& game, const std::string& key) {
  game.OpenModel(key);
  SlicePlayer(game).WaitUntilReady();
  game.Wait(1);
}

void ShowAids(Game& game) {
  if (!Variables().isOnPreview) game.Tap("bt_view");
  if (game.GetDevice().ads.Covering()) game.CloseAdvert();
  game.Tap("bt_hint");
  for (const Shader shader : {Shader::Glass, Shader::LitTransparent}) {
    const auto hasIt = [&](const MeshDraw& draw) { return draw.material.shader == shader; };
    if (std::ranges::none_of(game.GetWorld().LastDrawList().meshes, hasIt))
      throw std::logic_error("the glass or the ghost isn't shown");
  }
}

void ReachFullList(Game& game) {
  OpenSliceModel(game, Heaviest().slice);
  ShowAids(game);
}

void ReachLastPiece(Game& game) {
  OpenSliceModel(game, Heaviest().slice);
  while (SlicePlayer::Logic().LooseSlots().size() > 1) {
    if (!SlicePlayer(game).MakeMove()) throw std::logic_error("a move was refused");
  }
  game.Wait(1);
}

void ReachLastPieceWithAids(Game& game) {
  ReachLastPiece(game);
  ShowAids(game);
}

void TurnAndMiss(Game& game) {
  SlicePlayer player(game);
  player.SwipeModel({-1, 0});
  player.WaitForTurn();
  player.DragHome(SlicePlayer::Logic().LooseSlots().front(), {0, 1.5f});
}

void WinSliceModel(Game& game) {
  SlicePlayer(game).PlayToVictory();
  game.Wait(kCelebrationSeconds);
}

// The layered mode, with all but one part of the whole scene in place.

void ReachLastPart(Game& game) {
  game.OpenModel(Heaviest().layered);
  LayerPlayer player(game);
  player.WaitUntilReady();
  int loose = 0;
  for (const GroupLayerModel& layer : player.Logic().Layers()) loose += layer.MaxPart() - layer.PartCorrect();
  for (; loose > 1; --loose) player.MakeMove();
}

void HintAndTurn(Game& game) {
  game.Tap("bt_hint");
  LayerPlayer(game).Turn(2);
}

void WinLayeredModel(Game& game) {
  LayerPlayer(game).MakeMove();
  game.Wait(kCelebrationSeconds);
}

/// Each frame's least seconds over the rounds.
class BestTimes {
 public:
  void Note(std::size_t frame, double seconds) {
    if (frame == best_.size()) best_.push_back(seconds);
    best_[frame] = std::min(best_[frame], seconds);
  }

  double Typical() const { return Median(best_); }
  /// With the frames that build a screen or first show a picture.
  double Worst() const { return std::ranges::max(best_); }
  /// The heaviest load that lasts: the worst median of five frames in a row.
  double WorstLasting() const {
    constexpr std::ptrdiff_t kRun = 5;
    double worst = 0;
    for (auto first = best_.begin(); best_.end() - first >= kRun; ++first)
      worst = std::max(worst, Median({first, first + kRun}));
    return worst;
  }

 private:
  std::vector<double> best_;
};

void HeaviestFrame(benchmark::State& state, const Action& reach, const Action& play) {
  using Clock = std::chrono::steady_clock;
  constexpr std::size_t kBriefFrames = 5;
  Heaviest();
  OffscreenRenderer renderer;
  BestTimes own, whole, bare;
  for ([[maybe_unused]] auto round : state) {
    Game game;
    const Work draw = [&] { renderer.Draw(game.GetWorld().LastDrawList(), kBareFrameSize); };
    reach(game);
    draw();

    std::size_t frame = 0;
    Clock::time_point start;
    game.beforeFrame = [&] { start = Clock::now(); };
    game.afterFrame = [&] {
      const double step = std::chrono::duration<double>(Clock::now() - start).count();
      if (IsBrief() && frame == kBriefFrames) return;
      own.Note(frame, step);
      whole.Note(frame, step + SecondsTaken(draw));
      bare.Note(frame++, BareFrameSeconds());
    };
    play(game);
    state.SetIterationTime(whole.WorstLasting());
  }
  ReportFigure(state, "own_work", own.WorstLasting() / bare.Typical(), 0.1);
  ReportFigure(state, "whole_frame", whole.WorstLasting() / bare.Typical(), 2);
  ReportFigure(state, "own_work_one_off", own.Worst() / bare.Typical(), 0.1);
  ReportFigure(state, "whole_frame_one_off", whole.Worst() / bare.Typical(), 2);
}
BENCHMARK_CAPTURE(HeaviestFrame, home, OpenAllRows, Browse)->Apply(Rounds<5>);
BENCHMARK_CAPTURE(HeaviestFrame, slice_full_list, ReachFullList, TurnAndMiss)->Apply(Rounds<5>);
BENCHMARK_CAPTURE(HeaviestFrame, slice_last_piece, ReachLastPieceWithAids, TurnAndMiss)->Apply(Rounds<5>);
BENCHMARK_CAPTURE(HeaviestFrame, slice_victory, ReachLastPiece, WinSliceModel)->Apply(Rounds<5>);
BENCHMARK_CAPTURE(HeaviestFrame, layered_last_part, ReachLastPart, HintAndTurn)->Apply(Rounds<5>);
BENCHMARK_CAPTURE(HeaviestFrame, layered_victory, ReachLastPart, WinLayeredModel)->Apply(Rounds<5>);

}  // namespace
}  // namespace kitbloom
