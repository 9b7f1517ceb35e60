// Every figure is a ratio to a yardstick measured in the same run, so that it means the same on any machine.
// A benchmark is one file in this folder:
//
//   void SteppingTheWorld(benchmark::State& state) {
//     ...set up...
//     TimeInBareFrames(state, 0.1, [&] { world.Step(); });
//   }
//   BENCHMARK(SteppingTheWorld)->Apply(Rounds<60>);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace kitbloom {

using Work = std::function<void()>;

/// Whether KITBLOOM_BENCH_BRIEF is set: then everything runs just once, to show that it still runs, and the
/// figures mean nothing.
bool IsBrief();

/// Runs a benchmark `Count` times, on times that it measures itself.
template <int Count>
void Rounds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(IsBrief() ? 1 : Count)->UseManualTime()->Unit(benchmark::kMillisecond);
}

double SecondsTaken(const Work& work);
double Median(std::vector<double> values);
/// Draws one bare frame, to the last pixel.
double BareFrameSeconds();

struct Figure {
  std::string name;
  double value = 0;
  double limit = 0;
};

/// Shows `value` as the counter `name`, and beside its limit in the table that ends the run.
void ReportFigure(benchmark::State& state, const std::string& name, double value, double limit);
/// Those reported since the last call.
std::vector<Figure> TakeFigures();

/// The whole loop of a benchmark: each round times `work` and then the yardstick, which returns its own
/// seconds, so that both meet the same load. Reports the ratio of their medians. `prepare` runs before each
/// round, untimed.
void TimeAgainst(benchmark::State& state, const std::string& name, const std::function<double()>& yardstick,
                 double limit, const Work& work, const Work& prepare = {});

inline void TimeInBareFrames(benchmark::State& state, double limit, const Work& work,
                             const Work& prepare = {}) {
  TimeAgainst(state, "bare_frames", BareFrameSeconds, limit, work, prepare);
}

}  // namespace kitbloom
