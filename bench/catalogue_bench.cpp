// The home screen at its busiest: the slice catalogue with every row open, scrolled from end to end.
#include <algorithm>

#include "engine/draw/draw_list.h"
#include "figure.h"
#include "player/game.h"
#include "player/home_player.h"

namespace kitbloom {
namespace {

constexpr int kMostDrawCalls = 40;

/// Drags the list back up from its end, a frame at a time.
class Scroller {
 public:
  /// The frames that it takes to reach the top.
  static constexpr int kFrames = 300;

  Scroller() { OpenAllRows(game_); }

  /// Puts the finger down anew when it has reached the bottom.
  void Regrip() {
    if (finger_.y > kBottom) return;
    if (finger_.y > 0) game_.Release();
    game_.Press(finger_ = kGrip);
  }
  void Step() { game_.MoveTo(finger_ -= Vec2(0, kPixelsPerFrame)); }

  std::size_t DrawCalls() const {
    const DrawList& list = game_.GetWorld().LastDrawList();
    return list.behind.size() + list.front.size();
  }

 private:
  static constexpr Vec2 kGrip{270, 760};
  static constexpr float kBottom = 160, kPixelsPerFrame = 13;

  Game game_;
  Vec2 finger_{0};
};

void ScrollingTheCatalogue(benchmark::State& state) {
  Scroller scroller;
  TimeInBareFrames(
      state, 0.1, [&] { scroller.Step(); }, [&] { scroller.Regrip(); });
}
BENCHMARK(ScrollingTheCatalogue)->Apply(Rounds<Scroller::kFrames>);

void CatalogueDrawCalls(benchmark::State& state) {
  Scroller scroller;
  std::size_t most = 0;
  for ([[maybe_unused]] auto round : state) {
    scroller.Regrip();
    state.SetIterationTime(SecondsTaken([&] { scroller.Step(); }));
    most = std::max(most, scroller.DrawCalls());
  }
  ReportFigure(state, "draw_calls", static_cast<double>(most), kMostDrawCalls);
}
BENCHMARK(CatalogueDrawCalls)->Apply(Rounds<Scroller::kFrames>);

}  // namespace
}  // namespace kitbloom
