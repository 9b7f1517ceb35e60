// Starting the desktop's own programs: never through a shell, and never while a frame waits.
#pragma once

#include <future>
#include <string>
#include <vector>

namespace kitbloom {

struct Command {
  /// The first names the program, which is looked for on the PATH.
  std::vector<std::string> arguments;
  /// Holds the command back until the previous one that asked for its turn has ended.
  bool inTurn = false;
  /// Lets the program write to the game's standard error; all its other output is dropped.
  bool reportsErrors = false;
};

class Launcher {
 public:
  virtual ~Launcher() = default;

  virtual bool IsInstalled(const std::string& program) const = 0;
  /// Returns at once. The program may outlive the game.
  virtual void Start(Command command) = 0;
};

class ProcessLauncher final : public Launcher {
 public:
  bool IsInstalled(const std::string& program) const override;
  void Start(Command command) override;

 private:
  std::future<void> lastTurn_;
};

/// Opens an address or an absolute path with the player's default program, or logs why it can't.
void OpenWithDefaultProgram(Launcher& launcher, const std::string& target);

}  // namespace kitbloom
