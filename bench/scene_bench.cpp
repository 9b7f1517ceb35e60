// What a large scene costs the processor: a frame's step and its draw list, without the drawing.
#include "allocations.h"
#include "driver/driver.h"
#include "engine/motion/tween.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "figure.h"

namespace kitbloom {
namespace {

constexpr int kCards = 600;
constexpr int kMovingCards = 100;

/// Five nodes: a rounded button, a picture, a badge, and a label in a holder.
void AddCard(Node& grid, int number) {
  Node& card = grid.AddChild("card");
  card.Add<Image>(LoadSprite("round"), kWhite, 12);
  card.Add<Button>();
  card.AddChild("picture").Add<Image>(LoadSprite("gift")).GetRect().Stretch(Insets::All(8));
  card.AddChild("badge").Add<Image>(LoadSprite("star")).GetRect().Place(anchor::kTopRight, {}, {16, 16});
  Node& holder = UiRect::Of(card.AddChild("holder")).Place(anchor::kBottom, {}, {50, 20}).GetNode();
  holder.AddChild("label").Add<Text>(std::to_string(number), TextStyle{.size = 16}).GetRect().Stretch();
}

/// 3,000 nodes in a scroll view, all of them active. With 20 columns all are on the screen at once.
Node& BuildCatalogue(int columns) {
  Node& window = Node::Create("canvas").Add<Canvas>(DrawLayer::Page).GetNode();
  window.Add<Clip>();
  UiRect& content = UiRect::Of(window.AddChild("content")).Place(anchor::kTop, {}, {kCanvasWidth, 0});
  window.Add<ScrollView>(content, ScrollView::Axes::Vertical);
  Node& grid = content.GetNode();
  grid.Add<GridLayout>(GridOptions{.cellSize = Vec2(kCanvasWidth / static_cast<float>(columns) - 4),
                                   .spacing = Vec2(4),
                                   .constraintCount = columns,
                                   .fitsContent = true});
  for (int i = 0; i < kCards; ++i) AddCard(grid, i);
  return grid;
}

void SteppingALargeScene(benchmark::State& state) {
  Driver driver;
  const Node& grid = BuildCatalogue(static_cast<int>(state.range(0)));
  for (int i = 0; i < kMovingCards; ++i) {
    Node& picture = *grid.Child(i).FindChild("picture");
    TweenLocalPosition(picture, {6, 6, 0}, 1).SetLoops(Tween::kForever, Loop::Yoyo);
  }
  driver.Step(3);
  TimeInBareFrames(state, 0.1, [&] { driver.Step(); });
}
BENCHMARK(SteppingALargeScene)->ArgName("columns")->Arg(6)->Arg(20)->Apply(Rounds<200>);

void AllocationsAtRest(benchmark::State& state) {
  Driver driver;
  BuildCatalogue(20);
  driver.Step(3);
  const Work step = [&] { driver.Step(); };
  std::size_t made = 0;
  for ([[maybe_unused]] auto round : state) {
    const std::size_t before = AllocationsSoFar();
    const double seconds = SecondsTaken(step);
    made += AllocationsSoFar() - before;
    state.SetIterationTime(seconds);
  }
  ReportFigure(state, "allocations", static_cast<double>(made), 0);
}
BENCHMARK(AllocationsAtRest)->Apply(Rounds<200>);

}  // namespace
}  // namespace kitbloom
