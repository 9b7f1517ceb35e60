// The real game as a child process beside a bare window: the time to the first frame, and the peak of memory.

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "bare/bare_frame.h"
#include "figure.h"
#include "host/graphics/gl_context.h"
#include "process/child_process.h"

namespace kitbloom {
namespace {

using Command = std::vector<std::string>;

/// Long enough for the game to leave its loading scene and come to rest on its first screen.
constexpr std::chrono::seconds kTimeToSettle{4};

Command BareWindow() {
  return {SiblingProgram("kitbloom-bare-window")};
}

/// With an empty PATH the game finds none of the desktop's programs, and leaves the player's reminder alone.
Command Game(const TempFolder& data) {
  return {"PATH=" + data.Path(),
          SiblingProgram("kitbloom"),
          "--data-dir",
          data.Path(),
          "--window",
          fmt::format("{}x{}", kBareFrameSize.x, kBareFrameSize.y)};
}

void Launching(benchmark::State& state) {
  const TempFolder data;
  std::optional<ChildProcess> child;
  const auto launch = [&](const Command& command) { child.emplace(command).AwaitOutput(kFirstFrameLine); };
  const auto bareLaunch = [&] {
    child.reset();
    return SecondsTaken([&] { launch(BareWindow()); });
  };
  TimeAgainst(
      state, "bare_launches", bareLaunch, 2, [&] { launch(Game(data)); }, [&] { child.reset(); });
}
BENCHMARK(Launching)->Apply(Rounds<9>);

double SettledPeakMegabytes(const Command& command) {
  ChildProcess child(command);
  child.AwaitOutput(kFirstFrameLine);
  std::this_thread::sleep_for(kTimeToSettle);
  std::ifstream status(fmt::format("/proc/{}/status", child.Id()));
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the program has ended: " + child.Output());
}

void PeakMemory(benchmark::State& state) {
  const TempFolder data;
  double game = 0;
  for ([[maybe_unused]] auto round : state) {
    state.SetIterationTime(SecondsTaken([&] { game = SettledPeakMegabytes(Game(data)); }));
  }
  const double bare = SettledPeakMegabytes(BareWindow());
  state.counters["game_MB"] = game;
  state.counters["bare_MB"] = bare;
  ReportRatio(state, "bare_windows", game / bare, 1.5);
}
BENCHMARK(PeakMemory)->Apply(Rounds<1>);

}  // namespace
}  // namespace kitbloom
