// The game as a process of its own, beside a bare window: its launch, its memory, and its rest.

#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <unistd.h>

#include "bare/bare_frame.h"
#include "core/game_mgr.h"
#include "core/scenes/loading_mgr.h"
#include "figure.h"
#include "heaviest.h"
#include "host/graphics/gl_context.h"
#include "played/reports.h"
#include "process/child_process.h"

namespace kitbloom {
namespace {

using Command = std::vector<std::string>;

Command BareWindow() {
  return {SiblingProgram("kitbloom-bare-window")};
}

/// With an empty PATH the game finds none of the desktop's programs, and leaves the player's reminder alone.
/// With no network, no advert comes before the home screen.
Command RealGame(const TempFolder& data) {
  return {"PATH=" + data.Path(), SiblingProgram("kitbloom"), "--data-dir=" + data.Path(), "--network=off",
          fmt::format("--window={}x{}", kBareFrameSize.x, kBareFrameSize.y)};
}

/// Drawing one frame in `stride` meets the same pictures and meshes as drawing all, in less time.
Command PlayedWindow(int stride, const std::vector<std::string>& keys) {
  Command command{SiblingProgram("kitbloom-played-window"), std::to_string(IsBrief() ? 200 : stride)};
  command.insert(command.end(), keys.begin(), keys.end());
  return command;
}

double NumberAfter(ChildProcess& child, const std::string& report) {
  child.AwaitOutput(report);
  const std::string output = child.Output();
  if (output.find("error: ") != std::string::npos) throw std::runtime_error(output);
  return std::stod(output.substr(output.find(report) + report.size()));
}

/// Of resident memory, so far.
double PeakMegabytes(const ChildProcess& child) {
  std::ifstream status(fmt::format("/proc/{}/status", child.Id()));
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the program has ended: " + child.Output());
}

/// The processor time that all threads of a process use while `work` runs.
double ProcessorSeconds(pid_t process, const Work& work) {
  const auto used = [&] {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
      throw std::runtime_error("a process's clock can't be read");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
  };
  const double before = used();
  work();
  return used() - before;
}

double SecondsUntil(const Command& command, std::string_view line) {
  std::optional<ChildProcess> child;
  return SecondsTaken([&] { child.emplace(command).AwaitOutput(line); });
}

void LaunchingToHome(benchmark::State& state) {
  const TempFolder data;
  const double fixedWaits = LoadingMgr().timeFakeLoading + GameMgr::kCoverDelay;
  std::vector<double> game, bare;
  for ([[maybe_unused]] auto round : state) {
    state.SetIterationTime(
        game.emplace_back(SecondsUntil(RealGame(data), GameMgr::kHomeShownLine) - fixedWaits));
    bare.push_back(SecondsUntil(BareWindow(), kFirstFrameLine));
  }
  state.counters["bare_ms"] = Median(bare) * 1000;
  ReportFigure(state, "bare_launches", Median(game) / Median(bare), 2);
}
BENCHMARK(LaunchingToHome)->Apply(Rounds<9>);

void PlayingAModelOfEachMode(benchmark::State& state) {
  const Command command = PlayedWindow(4, {Heaviest().layered, Heaviest().slice});
  double game = 0;
  for ([[maybe_unused]] auto round : state) {
    ChildProcess child(command);
    state.SetIterationTime(SecondsTaken([&] {
      for (const int models : {1, 2}) NumberAfter(child, PlayedReport(models));
    }));
    game = PeakMegabytes(child);
  }
  ChildProcess bare(BareWindow());
  bare.AwaitOutput(kFirstFrameLine);
  state.counters["game_MB"] = game;
  state.counters["bare_MB"] = PeakMegabytes(bare);
  ReportFigure(state, "peak_in_bare_windows", game / PeakMegabytes(bare), 1.5);
}
BENCHMARK(PlayingAModelOfEachMode)->Apply(Rounds<1>);

// The first plays fill pools and caches, so growth counts from the fifth. The limits are what the allocator's
// own noise leaves of "none".
void PlayingFiftyTimes(benchmark::State& state, const char* key) {
  const int warm = IsBrief() ? 1 : 5, last = IsBrief() ? 2 : 50;
  std::vector<double> heaps, peaks;
  for ([[maybe_unused]] auto round : state) {
    ChildProcess child(PlayedWindow(40, std::vector<std::string>(last, key)));
    state.SetIterationTime(SecondsTaken([&] {
      for (int models = warm; models <= last; ++models) {
        heaps.push_back(NumberAfter(child, PlayedReport(models)));
        peaks.push_back(PeakMegabytes(child));
      }
    }));
  }
  ReportFigure(state, "peak_growth", peaks.back() / peaks.front(), 1.02);
  ReportFigure(state, "heap_growth", heaps.back() / heaps.front(), 1.02);
}
BENCHMARK_CAPTURE(PlayingFiftyTimes, slice, "apple")->Apply(Rounds<1>);
BENCHMARK_CAPTURE(PlayingFiftyTimes, layered, "toadstool_glade")->Apply(Rounds<1>);

void RestingInTheSettings(benchmark::State& state) {
  constexpr int kFramesASecond = 60;
  constexpr std::chrono::duration<double> kWatch{0.5};
  ChildProcess child(PlayedWindow(4, {}));
  child.AwaitOutput(kRestingReport);
  std::vector<double> game, bare;
  for ([[maybe_unused]] auto round : state) {
    const double used = ProcessorSeconds(child.Id(), [&] { std::this_thread::sleep_for(kWatch); });
    state.SetIterationTime(used);
    game.push_back(used / kWatch.count());
    bare.push_back(kFramesASecond * ProcessorSeconds(getpid(), BareFrameSeconds));
  }
  child.Terminate();
  state.counters["cores"] = Median(game);
  ReportFigure(state, "frames_drawn", NumberAfter(child, kFramesAtRestReport), 0);
  ReportFigure(state, "share_of_bare_drawing", Median(game) / Median(bare), 0.05);
}
BENCHMARK(RestingInTheSettings)->Apply(Rounds<9>);

}  // namespace
}  // namespace kitbloom
