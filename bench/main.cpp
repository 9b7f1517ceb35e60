// Runs the benchmarks, and ends with a table of every figure beside its limit. Fails on a logged error, but
// never on a figure: a busy machine can spoil any of them.
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include <benchmark/benchmark.h>

#include "engine/device/log.h"
#include "figure.h"

namespace kitbloom {
namespace {

/// Reports as usual. The table goes to stderr, so as not to spoil a report in JSON.
class TableReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return usual_.ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    usual_.ReportRuns(runs);
    for (const Figure& figure : TakeFigures()) {
      table_ +=
          fmt::format("{:<40}{:<24}{:>9.3f}{:>8}  {}\n",
                      runs.front().run_name.function_name +
                          (runs.front().run_name.args.empty() ? "" : '/' + runs.front().run_name.args),
                      figure.name, figure.value, figure.limit, figure.value <= figure.limit ? "ok" : "OVER");
    }
  }

  void Finalize() override {
    usual_.Finalize();
    usual_.GetOutputStream().flush();
    fmt::print(stderr, "\n{:<40}{:<24}{:>9}{:>8}\n{}", "benchmark", "figure", "measured", "limit", table_);
  }

 private:
  benchmark::BenchmarkReporter& usual_ = *benchmark::CreateDefaultDisplayReporter();
  std::string table_;
};

}  // namespace
}  // namespace kitbloom

int main(int argc, char** argv) {
  using namespace kitbloom;
  // The figures are those of the software rasteriser; child processes inherit the choice.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  bool faulty = false;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    fmt::print(stderr, "error: {}\n", line);
    faulty = true;
  });
  // A GL context tunes the allocator, so every benchmark meets it as the game does, whichever runs first.
  BareFrameSeconds();
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return faulty ? 1 : 0;
}
