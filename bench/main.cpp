#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/device/log.h"

int main(int argc, char** argv) {
  using kitbloom::LogLevel;
  // The figures are those of the software rasteriser; child processes inherit the choice.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  bool faulty = false;
  const kitbloom::LogSink sink([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error) return;
    fmt::print(stderr, "error: {}\n", line);
    faulty = true;
  });
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return faulty ? 1 : 0;
}
