// kitbloom-lab monkey: lets the monkey loose on the game, and says what it saw.
#include "monkey/monkey.h"

#include <memory>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "host/services/sqlite_store.h"
#include "lab/verbs.h"

namespace kitbloom {
namespace {

struct Options {
  std::uint64_t seed = 1;
  long frames = 10'000;
  // Empty means a FakeStore, which leaves nothing in a folder.
  std::string dataFolder;
};

// Flushes after each line, so that a reader on a pipe sees it at once and a crash doesn't lose it.
void PrintLine(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

std::unique_ptr<SettingsStore> OpenStore(const std::string& dataFolder) {
  if (dataFolder.empty()) return std::make_unique<FakeStore>();
  return std::make_unique<SqliteStore>(dataFolder);
}

void RunMonkey(const Options& options) {
  const std::unique_ptr<SettingsStore> store = OpenStore(options.dataFolder);
  // The report is held by value because the Monkey is a temporary, gone at the end of this
  // statement. The store is a local of its own and outlives it.
  const Monkey::Report report = Monkey(options.seed, *store, PrintLine).Run(options.frames);

  std::vector<std::string_view> screens;
  screens.reserve(report.screens.size());
  for (const PopupName screen : report.screens) screens.push_back(NameOf(screen));
  const nlohmann::ordered_json line = {{"frames", report.frames},
                                       {"victories", report.victories},
                                       {"screens", screens},
                                       {"errors", report.errors}};
  // Printed before the throw, so a run with errors still gives its summary; the exception then
  // makes the verb exit with 1.
  PrintLine(line.dump());
  if (report.errors > 0) throw std::runtime_error(report.firstError);
}

}  // namespace

void AddMonkeyVerb(CLI::App& lab) {
  const auto options = std::make_shared<Options>();
  CLI::App& verb =
      *lab.add_subcommand("monkey", "Play at random, checking the game's invariants every frame");
  verb.add_option("--seed", options->seed, "The same seed gives the same run");
  verb.add_option("--frames", options->frames)->check(CLI::NonNegativeNumber);
  verb.add_option("--data-dir", options->dataFolder, "Use the real store, in this folder");
  // The lambda's copy of the pointer keeps the options alive until the verb runs, after this
  // function has returned.
  verb.callback([options] { RunMonkey(*options); });
}

}  // namespace kitbloom
