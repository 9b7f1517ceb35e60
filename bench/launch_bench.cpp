// The real game as a child process beside a bare window: the time to the first frame, and the peak of memory.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bare/bare_frame.h"
#include "engine/resources/files.h"
#include "engine/resources/temp_folder.h"
#include "figure.h"
#include "host/graphics/gl_context.h"

namespace kitbloom {
namespace {

using namespace std::chrono_literals;

/// Long enough for the game to leave its loading scene and come to rest on its first screen.
constexpr auto kTimeToSettle = 4s;

enum class Program { BareWindow, Game };

/// Runs one of the two programs in a fresh data folder, for as long as it lives.
class Child {
 public:
  explicit Child(Program program) {
    const std::string bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::vector<std::string> words{bin + "/kitbloom-bare-window"};
    if (program == Program::Game) {
      words = {bin + "/kitbloom", "--data-dir", folder_.Path(), "--window",
               fmt::format("{}x{}", kBareFrameSize.x, kBareFrameSize.y)};
    }
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // With no PATH the game finds none of the desktop's programs, and leaves the player's reminder alone.
    std::string noPath = "PATH=" + folder_.Path();
    std::vector<char*> environment{noPath.data()};
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(), O_WRONLY | O_CREAT, 0600);
    const int error =
        posix_spawn(&id_, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), words[0]);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  void AwaitFirstFrame() const {
    for (auto waited = 0ms; waited < 30s; ++waited) {
      if (ReadWholeFile(log_).find(kFirstFrameLine) != std::string::npos) return;
      std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("no frame was shown: " + ReadWholeFile(log_));
  }

  double PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
      if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the program has ended: " + ReadWholeFile(log_));
  }

 private:
  TempFolder folder_;
  std::string log_ = folder_ / "log";
  pid_t id_ = 0;
};

void Launching(benchmark::State& state) {
  std::optional<Child> child;
  const auto launch = [&](Program program) { child.emplace(program).AwaitFirstFrame(); };
  const auto bareLaunch = [&] {
    child.reset();
    return SecondsTaken([&] { launch(Program::BareWindow); });
  };
  TimeAgainst(
      state, "bare_launches", bareLaunch, 2, [&] { launch(Program::Game); }, [&] { child.reset(); });
}
BENCHMARK(Launching)->Apply(Rounds<9>);

double SettledPeak(Program program) {
  const Child child(program);
  child.AwaitFirstFrame();
  if (program == Program::Game) std::this_thread::sleep_for(kTimeToSettle);
  return child.PeakMegabytes();
}

void PeakMemory(benchmark::State& state) {
  double game = 0;
  for ([[maybe_unused]] auto round : state) {
    state.SetIterationTime(SecondsTaken([&] { game = SettledPeak(Program::Game); }));
  }
  const double bare = SettledPeak(Program::BareWindow);
  state.counters["game_MB"] = game;
  state.counters["bare_MB"] = bare;
  ReportRatio(state, "bare_windows", game / bare, 1.5);
}
BENCHMARK(PeakMemory)->Apply(Rounds<1>);

}  // namespace
}  // namespace kitbloom
