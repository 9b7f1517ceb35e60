// kitbloom-lab play: plays the real game on the real store a step at a time, as standard input says, by
// touches alone, and after each step prints what the player sees.
//
// Time is the fake device's, and stands still between steps. The store commits at the end of every frame, so
// a new run on the same folder goes on from wherever this one ended: by a quit, after which nothing more is
// read; by the end of the input, which quits too; or by a kill, or a step that failed, after which the store
// holds what it had committed.
#include <algorithm>
#include <charconv>
#include <csignal>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/catalogue/catalogue.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "engine/device/log.h"
#include "host/services/sqlite_store.h"
#include "lab/verbs.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "player/home_player.h"
#include "player/screens.h"
#include "slice_mode/assemble_v1_main_logic.h"

namespace kitbloom {
namespace {

/// Game seconds that a tap waits for its control to come within reach, and an opened model for its game.
constexpr float kReachSeconds = 2;
constexpr float kSetUpSeconds = 30;
constexpr float kLongestWaitSeconds = 3600;
/// Between the words of a step, and around it.
constexpr char kBlanks[] = " \t\r";

struct Options {
  std::string dataFolder;
  std::uint64_t seed = 1;
  std::string language = "English";
};

/// Of the game in play; both are 0 when there is none, or while it is being set up.
struct Counts {
  int placed = 0;
  int parts = 0;
};

Counts CountParts(const Game& game) {
  const AssembleLogic* logic = GameInPlay(game);
  if (!logic || !logic->IsReady()) return {};
  if (Variables().playMode == PlayMode::SliceModel)
    return {SlicePlayer::Logic().PartCorrected(), SlicePlayer::Logic().MaxPartSlice()};
  Counts counts;
  for (const GroupLayerModel& layer : GameMgr::Instance().logicV2Controller->Layers()) {
    counts.placed += layer.PartCorrect();
    counts.parts += layer.MaxPart();
  }
  return counts;
}

/// Throws unless all of `text` is a number from `least` to `most`.
template <class Number>
Number ReadNumber(const std::string& text, Number least, Number most) {
  Number number{};
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (fault != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most))
    throw std::runtime_error(fmt::format("{} is no number from {} to {}", text, least, most));
  return number;
}

void Open(Game& game, const std::string& key) {
  const CatalogueModel& model = FindModel(key);
  if (!CatalogueOf(ModeOf(model)).GetDataCategory(model.indexCate).isUnlock || !model.IsOpen())
    throw std::runtime_error(key + " is locked");
  GoHome(game);
  TapCard(game, key);
  FakeAds& ads = game.GetDevice().ads;
  const bool ready = game.WaitUntil(
      [&] {
        if (ads.Covering()) ads.Close();
        const AssembleLogic* logic = GameInPlay(game);
        return logic && logic->IsReady() && !ads.Covering();
      },
      kSetUpSeconds);
  if (!ready) throw std::runtime_error("no game of " + key + " was set up");
  WithPlayer(game, [](const auto&) {});
}

void MakeMove(SlicePlayer& player) {
  if (!player.MakeMove()) throw std::runtime_error("a correct move was refused");
}

void MakeMove(LayerPlayer& player) {
  player.MakeMove();
}

/// Throws when an advert takes the touches. The driver can't tell: it sees only the game's own controls.
void RequireUncovered(Game& game) {
  if (game.GetDevice().ads.IsCoveringScreen()) throw std::runtime_error("an advert covers the screen");
}

// On a slice model's first game, some of the tutorial's steps place no part.
void Place(Game& game, const std::string& count) {
  const AssembleLogic* logic = GameInPlay(game);
  if (!logic || !logic->IsReady()) throw std::runtime_error("no game is in play");
  RequireUncovered(game);
  const Counts before = CountParts(game);
  const int left = before.parts - before.placed;
  const int more = count == "all" ? left : ReadNumber(count, 1, std::numeric_limits<int>::max());
  if (more > left) throw std::runtime_error(fmt::format("only {} parts are left", left));
  const int goal = before.placed + more;
  WithPlayer(game, [&](auto& player) {
    while (CountParts(game).placed < goal) MakeMove(player);
  });
  if (logic->IsComplete() && !game.WaitUntil([&] { return game.CanTap("bt_next"); }))
    throw std::runtime_error("the last part brought no victory");
}

void TapControl(Game& game, const std::string& name) {
  RequireUncovered(game);
  // If it still can't be tapped, the tap says why.
  static_cast<void>(game.WaitUntil([&] { return game.CanTap(name); }, kReachSeconds));
  game.Tap(name);
}

// The game's own adverts close on the back key; the fake one has to be closed in their place.
void PressBack(Game& game) {
  if (game.GetDevice().ads.Covering()) return game.CloseAdvert(false);
  game.Back();
}

void Wait(Game& game, const std::string& seconds) {
  game.Wait(ReadNumber(seconds, 0.f, kLongestWaitSeconds));
}

/// What comes after a step.
enum class Then { GoOn, End, Die };

struct StepKind {
  std::string_view verb;
  /// What it takes, for the reason when that is missing; null when it takes nothing.
  const char* argument;
  void (*act)(Game& game, const std::string& argument);
  Then then = Then::GoOn;
};

constexpr StepKind kSteps[] = {
    {"home", nullptr, [](Game& game, const std::string&) { GoHome(game); }},
    {"open", "KEY", Open},
    {"place", "a number or all", Place},
    {"tap", "NAME", TapControl},
    {"back", nullptr, [](Game& game, const std::string&) { PressBack(game); }},
    {"wait", "SECONDS", Wait},
    {"background", nullptr, [](Game& game, const std::string&) { game.Background(); }},
    {"foreground", nullptr, [](Game& game, const std::string&) { game.Foreground(); }},
    {"quit", nullptr, [](Game& game, const std::string&) { game.Quit(); }, Then::End},
    {"kill", nullptr, [](Game&, const std::string&) {}, Then::Die},
};

/// The step's kind, and its argument.
std::pair<const StepKind*, std::string> ReadStep(const std::string& line) {
  const std::size_t verbEnd = line.find_first_of(kBlanks);
  const std::string verb = line.substr(0, verbEnd);
  const std::size_t argumentStart = line.find_first_not_of(kBlanks, verbEnd);
  const std::string argument = argumentStart == line.npos ? "" : line.substr(argumentStart);
  const auto* kind = std::ranges::find(kSteps, verb, &StepKind::verb);
  if (kind == std::end(kSteps)) throw std::runtime_error("there is no step " + verb);
  if (argument.empty() != !kind->argument) {
    throw std::runtime_error(
        fmt::format("{} takes {}", verb, kind->argument ? kind->argument : "nothing more"));
  }
  return {kind, argument};
}

void PrintReport(const Game& game, const std::string& step, const std::vector<std::string>& errors) {
  std::vector<std::string_view> screens;
  for (const ShownScreen& screen : ShownScreens()) screens.push_back(NameOf(screen.name));
  const Counts counts = CountParts(game);
  const nlohmann::ordered_json line = {
      {"step", step},           {"screens", screens},   {"placed", counts.placed}, {"parts", counts.parts},
      {"gold", Prefs().Gold()}, {"gem", Prefs().Gem()}, {"hint", Prefs().Hint()},  {"errors", errors}};
  fmt::print("{}\n", line.dump());
  std::fflush(stdout);
}

std::string Trimmed(const std::string& line) {
  const std::size_t start = line.find_first_not_of(kBlanks);
  return start == line.npos ? "" : line.substr(start, line.find_last_not_of(kBlanks) - start + 1);
}

void Play(const Options& options) {
  SqliteStore store(options.dataFolder);
  // Those of the start go with the first step.
  std::vector<std::string> errors;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Game game({.tutorialDone = false,
             .dailyRewardClaimed = false,
             .language = options.language,
             .adverts = Adverts::All,
             .seed = options.seed,
             .driver = {.store = &store}});

  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    const std::string step = Trimmed(line);
    if (step.empty()) continue;
    try {
      const auto [kind, argument] = ReadStep(step);
      kind->act(game, argument);
      PrintReport(game, step, errors);
      errors.clear();
      if (kind->then == Then::End) return;
      if (kind->then == Then::Die) std::raise(SIGKILL);
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("line {}, {}: {}", number, step, fault.what()));
    }
  }
  game.Quit();
}

}  // namespace

void AddPlayVerb(CLI::App& lab) {
  const auto options = std::make_shared<Options>();
  CLI::App& verb = *lab.add_subcommand(
      "play", "Play the real game step by step, as standard input says, and tell what each step shows");
  verb.add_option("--data-dir", options->dataFolder,
                  "The folder of the store, which the next run goes on from")
      ->required();
  verb.add_option("--seed", options->seed, "The device's chance");
  verb.add_option("--language", options->language, "The device's")
      ->check(CLI::IsMember({"English", "Japanese"}));
  verb.callback([options] { Play(*options); });
}

}  // namespace kitbloom
