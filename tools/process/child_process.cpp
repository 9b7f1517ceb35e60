/*
 * Runs a program through env with its input and output tied to files in a temporary folder, so the
 * output can be read at any time and a full pipe never stalls the program. HasEnded polls for the
 * end and stores the exit code, and the waits and the destructor go through it before they signal
 * or report.
 */
#include "process/child_process.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/log.h"
#include "engine/resources/files.h"

namespace kitbloom {
namespace {

using namespace std::chrono_literals;

bool WaitUntil(const std::function<bool()>& condition, int limitMinutes = 1) {
  const auto deadline = std::chrono::steady_clock::now() + limitMinutes * 1min;
  while (!condition()) {
    // Tested after the condition, so one that already holds succeeds whatever the limit.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace

std::string SiblingProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> words, std::string_view input) {
  words.insert(words.begin(), "env");
  // The extra element stays null and ends the list, as execvp requires. The pointers lead into
  // `words`, which must not change from here on.
  std::vector<char*> arguments(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

  WriteWholeFile(folder_ / "input", input);
  const int given = open((folder_ / "input").c_str(), O_RDONLY | O_CLOEXEC);
  const int output = open((folder_ / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  id_ = fork();
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The copies made by dup2 stay open across the exec, while O_CLOEXEC closes the originals.
    dup2(given, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp fails; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  close(given);
  close(output);
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "can't start a process");
}

ChildProcess::~ChildProcess() {
  if (HasEnded()) return;
  kill(id_, SIGTERM);
  if (WaitUntil([&] { return HasEnded(); })) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

std::string ChildProcess::Output() const {
  return ReadWholeFile(folder_ / "output");
}

void ChildProcess::AwaitOutput(std::string_view text) {
  const auto written = [&] { return Output().find(text) != std::string::npos; };
  WaitUntil([&] { return written() || HasEnded(); });
  // Looks once more, as the text may have been written just before the program ended.
  if (!written()) throw std::runtime_error(fmt::format("expected \"{}\", but got: {}", text, Output()));
}

int ChildProcess::AwaitExit(int limitMinutes) {
  WaitUntil([&] { return HasEnded(); }, limitMinutes);
  if (!exitCode_) throw std::runtime_error("the program doesn't end: " + Output());
  return *exitCode_;
}

int ChildProcess::Terminate() {
  if (!HasEnded()) kill(id_, SIGTERM);
  return AwaitExit();
}

bool ChildProcess::HasEnded() {
  // Once the process is reaped its id may be reused, so a stored code stops further waiting. An
  // exit with 3 gives 3, a death by SIGTERM gives -15.
  if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return exitCode_.has_value();
}

}  // namespace kitbloom
