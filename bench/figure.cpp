#include "figure.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "bare/bare_frame.h"
#include "host/graphics/gl_context.h"
#include "host/graphics/render_target.h"

namespace kitbloom {
namespace {

class OffscreenBareFrame {
 public:
  /// The first frame compiles the shaders, and is no measure.
  OffscreenBareFrame() { Seconds(); }
  ~OffscreenBareFrame() { context_.MakeCurrent(); }

  double Seconds() const {
    context_.MakeCurrent();
    return SecondsTaken([&] {
      target_.Bind();
      frame_.Draw();
      target_.Resolve();
    });
  }

 private:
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

double SecondsTaken(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

double BareFrameSeconds() {
  static const OffscreenBareFrame frame;
  return frame.Seconds();
}

void ReportRatio(benchmark::State& state, const std::string& name, double ratio, double limit) {
  state.counters[name] = ratio;
  state.SetLabel(fmt::format("{} the limit of {}", ratio <= limit ? "within" : "OVER", limit));
}

void TimeAgainst(benchmark::State& state, const std::string& name, const std::function<double()>& yardstick,
                 double limit, const Work& work, const Work& prepare) {
  std::vector<double> times, yardsticks;
  for ([[maybe_unused]] auto round : state) {
    if (prepare) prepare();
    state.SetIterationTime(times.emplace_back(SecondsTaken(work)));
    yardsticks.push_back(yardstick());
  }
  ReportRatio(state, name, Median(times) / Median(yardsticks), limit);
}

}  // namespace kitbloom
