// Another program, run and watched by a test or a benchmark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/resources/temp_folder.h"

namespace kitbloom {

/// The path of one of this build's programs.
std::string SiblingProgram(const std::string& name);

/// Never outlives its owner. The waits throw std::runtime_error, with the output, after a minute.
class ChildProcess {
 public:
  /// `words` go to env(1): they may start with "-u", "NAME" and then "NAME=value" to change the environment.
  /// The program reads `input` from its standard input, and then its end.
  explicit ChildProcess(std::vector<std::string> words, std::string_view input = "");
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Id() const { return id_; }
  /// Standard output and standard error so far.
  std::string Output() const;
  /// Also throws when the program ends without having written `text`.
  void AwaitOutput(std::string_view text);
  /// The exit code, or minus the signal that killed it.
  int AwaitExit(int limitMinutes = 1);
  /// Sends SIGTERM and awaits the exit.
  int Terminate();

 private:
  bool HasEnded();

  TempFolder folder_;
  pid_t id_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace kitbloom
