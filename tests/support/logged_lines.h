// Watching the log from a test. A logged error fails the running test, unless a LoggedLines is there to
// collect it.
#pragma once

#include <string>
#include <vector>

#include "engine/device/log.h"

namespace kitbloom {

/// Collects the log for as long as it lives. Errors that were never taken fail the test when it ends.
class LoggedLines {
 public:
  LoggedLines();
  ~LoggedLines();

  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();

  /// Every line so far, of any level.
  std::vector<std::string> lines;

 private:
  std::vector<std::string> errors_;
  LogSink sink_;
};

}  // namespace kitbloom
