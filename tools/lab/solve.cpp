// kitbloom-lab solve: plays models from the tap on their card to their victory screen, by touches alone.
#include <algorithm>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "engine/device/log.h"
#include "lab/verbs.h"
#include "player/game.h"
#include "player/home_player.h"
#include "player/layer_player.h"
#include "player/slice_player.h"

namespace kitbloom {
namespace {

struct Options {
  // An empty list means that every model is played.
  std::vector<std::string> keys;
  /// Only every `shards`-th model is played, starting with number `shard`.
  std::size_t shards = 1;
  // With 3 shards over 7 models, shard 1 plays numbers 1 and 4, counting from 0.
  std::size_t shard = 0;
};

struct Entry {
  std::string key;
  // Whether the model came from `dataCategoryV2`, which decides who plays it.
  bool layered = false;
};

/// Every model, and a store in which all of them are open and none is begun.
struct Stock {
  // The models of V2 come first, then those of V1. Shards are dealt out by this order, so runs
  // that share the work must agree on it.
  std::vector<Entry> models;
  GameOptions game;
};

// Runs a game of its own just to load both catalogues, saves every category and model as unlocked
// through the game's own code, and keeps what that game's store has committed.
Stock TakeStock() {
  const LogSink quiet([](LogLevel, std::string_view) {});
  Stock stock;
  Game game;
  GameDataMgr& data = *GameMgr::Instance().gameDataMgr;
  for (Catalogue* catalogue : std::initializer_list<Catalogue*>{&data.dataCategoryV2, &data.dataCategoryV1}) {
    catalogue->LoadData();
    for (const auto& category : catalogue->dataCategories) {
      Prefs().SaveCategoryUnlock(category->key_categoty);
      for (const auto& model : category->dataModels) {
        model->Status().isUnlock = true;
        model->SaveStatusModel();
        stock.models.push_back({model->key_model, catalogue == &data.dataCategoryV2});
      }
    }
  }
  // Only committed values are taken below, so the game quits before they are read.
  game.Quit();
  const FakeStore::Values& stored = game.GetDevice().store.committed;
  stock.game.stored = {stored.begin(), stored.end()};
  return stock;
}

// Keeps the order in which the keys were given, and a key given twice is played twice. An unknown
// key throws here, before anything is played.
std::vector<Entry> Choose(const std::vector<Entry>& models, const std::vector<std::string>& keys) {
  std::vector<Entry> chosen;
  for (const std::string& key : keys) {
    const auto model = std::ranges::find(models, key, &Entry::key);
    if (model == models.end()) throw std::runtime_error("there is no model " + key);
    chosen.push_back(*model);
  }
  return keys.empty() ? models : chosen;
}

/// Returns the number of parts. Throws unless the model ends up finished, under its victory screen.
int Play(const Entry& entry, const GameOptions& options) {
  // Each model gets a new game from the same stored values, so nothing that one model leaves
  // behind reaches the next.
  Game game(options);
  TapCard(game, entry.key);
  if (entry.layered) {
    LayerPlayer(game).PlayToVictory();
  } else {
    SlicePlayer(game).PlayToVictory();
  }
  const CatalogueModel& model = FindModel(entry.key);
  // Both are needed: the button shows that the victory screen can be used, and the model's own
  // state that the finish was recorded.
  if (!game.WaitUntil([&] { return game.CanTap("bt_next"); }) || !model.IsFinished()) {
    throw std::runtime_error("the last part brought no victory");
  }
  return model.PartCount();
}

/// Prints the model's line. Returns what went wrong, or nothing.
std::string Solve(const Entry& entry, const GameOptions& options) {
  // A warning alone is no failure, but may say why one followed.
  std::string trouble;
  // If `Play` throws, `parts` is never assigned and stays 0, which the printed line reports as not
  // finished.
  int errors = 0, parts = 0;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    // `errors` is still 0 when the first error arrives, so that error is the last line taken. A
    // warning A, an error B and a warning C give "A; B".
    if (level != LogLevel::Debug && errors == 0)
      trouble += fmt::format("{}{}", trouble.empty() ? "" : "; ", line);
    errors += level == LogLevel::Error;
  });
  Guarded("playing", [&] { parts = Play(entry, options); });

  const nlohmann::ordered_json line = {{"key", entry.key},
                                       {"mode", entry.layered ? "layered" : "slice"},
                                       {"parts", parts},
                                       {"finished", parts > 0},
                                       {"errors", errors}};
  fmt::print("{}\n", line.dump());
  // Whoever reads the output through a pipe gets each line as its model ends, not when a buffer
  // fills.
  std::fflush(stdout);
  return errors > 0 ? trouble : "";
}

// A failed model doesn't stop the rest. The failures are gathered and thrown as one exception at
// the end, with the details of the first alone.
void SolveAll(const Options& options) {
  const Stock stock = TakeStock();
  const std::vector<Entry> models = Choose(stock.models, options.keys);
  std::vector<std::string> failed;
  std::string firstTrouble;
  for (std::size_t i = options.shard; i < models.size(); i += options.shards) {
    const std::string trouble = Solve(models[i], stock.game);
    if (trouble.empty()) continue;
    if (failed.empty()) firstTrouble = trouble;
    failed.push_back(models[i].key);
  }
  if (!failed.empty()) {
    throw std::runtime_error(
        fmt::format("{} failed, first {}: {}", failed.size(), failed.front(), firstTrouble));
  }
}

}  // namespace

void AddSolveVerb(CLI::App& lab) {
  // The command line is parsed after this function has returned. The callback's copy of the
  // pointer keeps alive the fields that the parser fills.
  const auto options = std::make_shared<Options>();
  CLI::App& verb = *lab.add_subcommand("solve", "Play models to their victory screen by touches alone");
  verb.add_option("KEY", options->keys, "The models to play; all of them by default");
  verb.add_option("--shards", options->shards, "Deal the models out to this many runs")
      ->check(CLI::PositiveNumber);
  verb.add_option("--shard", options->shard, "Which of those runs this is, from 0");
  verb.callback([options] { SolveAll(*options); });
}

}  // namespace kitbloom
