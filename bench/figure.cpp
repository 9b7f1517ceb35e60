/*
 * Times work against a yardstick and gathers the ratios in one list, which TakeFigures hands over
 * and empties. The bare frame is built on the first call for its time and then kept, with its own
 * GL context.
 */
#include "figure.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "bare/bare_frame.h"
#include "host/graphics/gl_context.h"
#include "host/graphics/render_target.h"

namespace kitbloom {
namespace {

std::vector<Figure> reported;

class OffscreenBareFrame {
 public:
  /// The first frame compiles the shaders, and is no measure.
  OffscreenBareFrame() { Seconds(); }
  // Members are destroyed after this body, and their GL objects must be deleted in the context
  // that made them.
  ~OffscreenBareFrame() { context_.MakeCurrent(); }

  double Seconds() const {
    // Another renderer may have made its own context current since the last call.
    context_.MakeCurrent();
    return SecondsTaken([&] {
      target_.Bind();
      frame_.Draw();
      target_.Resolve();
    });
  }

 private:
  // The order matters: each GL member needs the context, and the context needs video.
  SdlSubsystem video_ = StartVideoOffscreen();
  GlContext context_;
  RenderTarget target_{kBareFrameSize};
  BareFrame frame_;
};

void BareFrameYardstick(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) state.SetIterationTime(BareFrameSeconds());
}
BENCHMARK(BareFrameYardstick)->Apply(Rounds<60>);

}  // namespace

bool IsBrief() {
  return std::getenv("KITBLOOM_BENCH_BRIEF") != nullptr;
}

double SecondsTaken(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // An even count gives the upper of the middle two: index 2 of four values. An empty list throws.
  return values.at(values.size() / 2);
}

double BareFrameSeconds() {
  static const OffscreenBareFrame frame;
  return frame.Seconds();
}

void ReportFigure(benchmark::State& state, const std::string& name, double value, double limit) {
  state.counters[name] = value;
  reported.push_back({name, value, limit});
}

std::vector<Figure> TakeFigures() {
  return std::exchange(reported, {});
}

void TimeAgainst(benchmark::State& state, const std::string& name, const std::function<double()>& yardstick,
                 double limit, const Work& work, const Work& prepare) {
  std::vector<double> times, yardsticks;
  for ([[maybe_unused]] auto round : state) {
    if (prepare) prepare();
    // Keeps the seconds for the median and also hands them to the library as this round's time.
    state.SetIterationTime(times.emplace_back(SecondsTaken(work)));
    yardsticks.push_back(yardstick());
  }
  ReportFigure(state, name, Median(times) / Median(yardsticks), limit);
}

}  // namespace kitbloom
