// What the player may choose at launch, on the command line or in `kitbloom.conf` in the data folder.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/maker_settings.h"
#include "engine/math/math.h"

namespace kitbloom {

struct Options {
  /// Absolute.
  std::string dataFolder;
  /// Empty to fit the window to the display.
  std::optional<Size> window;
  MakerSettings maker;
  /// Empty to ask the network interfaces.
  std::optional<bool> reachable;
};

using ExitCode = int;

/// The command line wins over the file. When it is wrong, or asks for help, the usage is printed and the
/// program is to end with the code returned. Throws std::runtime_error when the file is wrong.
std::variant<Options, ExitCode> ReadOptions(int argc, const char* const* argv);

}  // namespace kitbloom
