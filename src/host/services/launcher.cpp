/*
 * Runs other programs from detached threads, so that the caller never waits for them. Start gives
 * each command a thread, which waits for its turn if it has one, then spawns the program and stays
 * until it exits. Turns form a chain through lastTurn_: each command in turn takes the future of
 * the one before and leaves its own.
 */
#include "host/services/launcher.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/log.h"

namespace kitbloom {
namespace {

constexpr const char* kOpener = "xdg-open";

void RunToItsEnd(Command command) {
  // These pointers lead into the strings of command, which therefore has to live until the spawn.
  // The list ends with a null, as exec demands.
  std::vector<char*> arguments;
  arguments.reserve(command.arguments.size() + 1);
  for (std::string& argument : command.arguments) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (stream == STDERR_FILENO && command.reportsErrors) continue;
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  // The actions run in the child in this order. Closing starts at descriptor 3, so the standard
  // streams stay and the game's other open files don't leak into the program.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // A session of its own, so that interrupting the game in a terminal doesn't close the player's browser.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  pid_t child = 0;
  const bool started =
      posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  // Waiting reaps the child and is what makes a turn last until the program ends. A signal may
  // interrupt the wait, hence the loop. After a failed spawn there is no child to wait for.
  while (started && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool ProcessLauncher::IsInstalled(const std::string& program) const {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access(fmt::format("{}/{}", folder, program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

void ProcessLauncher::Start(Command command) {
  std::promise<void> ended;
  std::future<void> previous;
  // The first command in turn gets an invalid future and runs at once. The future has to be taken
  // here, before the promise moves into the thread.
  if (command.inTurn) previous = std::exchange(lastTurn_, ended.get_future());

  // The thread owns all that it touches, so the game may end without waiting for it.
  std::thread([command = std::move(command), previous = std::move(previous),
               ended = std::move(ended)]() mutable {
    if (previous.valid()) previous.wait();
    RunToItsEnd(std::move(command));
    // Reached even when the program couldn't be started, so one failure doesn't block the later
    // turns.
    ended.set_value();
  }).detach();
}

void OpenWithDefaultProgram(Launcher& launcher, const std::string& target) {
  if (target.starts_with('-')) return LogWarning("can't open {}: it would be taken for an option", target);
  if (!launcher.IsInstalled(kOpener))
    return LogWarning("can't open {}: {} is not installed", target, kOpener);
  launcher.Start({{kOpener, target}});
}

}  // namespace kitbloom
