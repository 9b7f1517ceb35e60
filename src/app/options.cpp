/*
 * Turns the command line and an optional kitbloom.conf into one Options value, or into an exit
 * code when the program should stop at once. A single parser definition serves both sources and
 * writes straight into the Options it is given. The command line is read first to find the data
 * folder, then the file in that folder, then the command line again so that it wins. Bad arguments
 * yield an exit code, while a bad file throws.
 */
#include "app/options.h"

#include <filesystem>
#include <fstream>

#include <CLI/CLI.hpp>
#include <SDL.h>

#include "host/sdl/sdl_subsystem.h"
#include "host/window/window_size.h"

namespace kitbloom {
namespace {

// Differs from the 1 that main returns for an exception, so a caller can tell the two apart.
constexpr ExitCode kBadUsage = 2;

class Parser : public CLI::App {
 public:
  // Options are bound by reference, and the lambdas keep referring to the caller's object after
  // the constructor returns, so it has to outlive the parser.
  explicit Parser(Options& options) : CLI::App("Put toy models together, piece by piece.", "kitbloom") {
    failure_message(CLI::FailureMessage::help);
    // A key in the file that matches no option is an error, so a misspelt name is reported and not
    // passed over.
    allow_config_extras(false);
    footer("Each option may also stand in kitbloom.conf in the data folder, as in: window = 540x960");

    const auto setWindow = [&options](const std::string& text) {
      const std::optional<Size> size = ParseWindowSize(text);
      if (!size) throw CLI::ValidationError("--window", kWindowSizeHelp);
      options.window = *size;
    };
    const auto setNetwork = [&options](const std::string& text) {
      // "auto" leaves the answer open, "on" gives true and "off" false. The IsMember check below
      // runs first, so other text is refused and not taken for "off".
      options.reachable = text == "auto" ? std::nullopt : std::optional(text == "on");
    };
    add_option("--data-dir", options.dataFolder, "Where progress is kept")->option_text("DIR");
    add_option_function<std::string>("--window", setWindow, "The window's size")->option_text("WxH");
    add_option("--content-server", options.maker.contentServer, "Where models are downloaded from")
        ->option_text("URL");
    add_option("--store-page", options.maker.storePage, "Where the game can be rated")->option_text("URL");
    add_option_function<std::string>("--network", setNetwork, "Whether the network counts as reachable")
        ->check(CLI::IsMember({"auto", "on", "off"}))
        ->option_text("auto|on|off");
    AddAdvertOptions(options.maker.ads);
  }

 private:
  void AddAdvertOptions(AdsConfig& ads) {
    const auto add = [this](const char* name, std::string& identifier, const char* description) {
      add_option(name, identifier, description)->option_text("ID")->group("Advertising account");
    };
    add("--banner-unit", ads.bannerUnit, "The banner's identifier");
    add("--interstitial-unit", ads.interstitialUnit, "The interstitial's identifier");
    add("--video-unit", ads.rewardVideoUnit, "The rewarded video's identifier");
    add("--test-device", ads.testDevice, "A device that is only sent test adverts");
  }
};

std::string DefaultDataFolder() {
  // SDL hands over a string that has to be released with SDL_free. The return below copies it
  // before the owner frees it.
  const SdlOwned<char, SDL_free> path(SDL_GetPrefPath("", "Kitbloom"));
  if (!path) ThrowSdlError("no folder to keep progress in");
  return path.get();
}

// A file that cannot be opened leaves the options as they are. A parse error is rethrown with the
// path in front, since the message alone would not say which file was meant.
void ReadFile(const std::string& path, Options& options) {
  std::ifstream file(path);
  try {
    if (file) Parser(options).parse_from_stream(file);
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

}  // namespace

std::variant<Options, ExitCode> ReadOptions(int argc, const char* const* argv) {
  Options options;
  Parser commandLine(options);
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as an exception, but exit gives 0 for it; every other result
    // becomes kBadUsage.
    return commandLine.exit(error) == 0 ? 0 : kBadUsage;
  }

  // The command line says where the file is, and is then read again to have the last word.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  ReadFile(options.dataFolder + "/kitbloom.conf", options);
  // With window = 540x960 in the file and --window 800x600 on the command line, this pass puts
  // 800x600 back. Options absent from the command line keep the file's values.
  commandLine.parse(argc, argv);
  // Fixes the folder now, so that a later change of working directory does not move it.
  options.dataFolder = std::filesystem::absolute(options.dataFolder);
  return options;
}

}  // namespace kitbloom
