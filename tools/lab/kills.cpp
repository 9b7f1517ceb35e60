// kitbloom-lab kills: has monkeys on the real store killed with SIGKILL, and looks at what they leave.
//
// A run is first rehearsed in memory, which gives every state that it commits, each of them audited. What the
// killed run leaves on the disk must be one of those, and no older than its last finished commit.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "host/services/sqlite_store.h"
#include "lab/verbs.h"
#include "monkey/monkey.h"

namespace kitbloom {
namespace {

using Values = FakeStore::Values;

constexpr long kFramesInRun = 2000;
/// Then a new player begins, who has the first gold to spend.
constexpr int kKillsInFolder = 5;
/// From the start of a commit to the kill. How long a commit takes depends on the machine, so every order of
/// magnitude between these is as likely.
constexpr float kShortestFuseNanoseconds = 2e4f, kLongestFuseNanoseconds = 4e6f;

struct Options {
  std::uint64_t seed = 1;
  int count = 200;
};

/// Tells `hook` of each commit before it is made, counting from 0.
class HookedStore final : public SettingsStore {
 public:
  HookedStore(SettingsStore& store, std::function<void(int commit)> hook)
      : store_(store), hook_(std::move(hook)) {}

  std::optional<Value> Find(std::string_view key) const override { return store_.Find(key); }
  void Set(std::string_view key, Value value) override { store_.Set(key, std::move(value)); }
  void Commit() override {
    hook_(commits_++);
    store_.Commit();
  }

 private:
  SettingsStore& store_;
  std::function<void(int)> hook_;
  int commits_ = 0;
};

struct Rehearsal {
  /// By the number of each commit that wrote something, what the store held after it; -1 for the start.
  std::map<int, Values> states;
  std::vector<int> writes;
  std::vector<int> purchases;
};

Rehearsal Rehearse(std::uint64_t seed, const Values& start) {
  Rehearsal rehearsal{.states = {{-1, start}}};
  FakeStore memory;
  memory.committed = start;
  std::optional<Monkey> monkey;
  HookedStore store(memory, [&](int commit) {
    if (memory.uncommitted.empty()) return;
    memory.Commit();
    rehearsal.states[commit] = memory.committed;
    rehearsal.writes.push_back(commit);
    if (monkey->Purchases() > std::ssize(rehearsal.purchases)) rehearsal.purchases.push_back(commit);
  });
  const Monkey::Report& report = monkey.emplace(seed, store).Run(kFramesInRun);
  if (report.errors > 0) throw std::runtime_error(report.firstError);
  return rehearsal;
}

void LightFuse(int nanoseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec fuse{.it_value = {.tv_nsec = nanoseconds}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &fuse, nullptr) != 0)
    _exit(1);
}

struct Moment {
  /// -1 for the opening of the store.
  int commit = -1;
  int nanoseconds = 0;
};

// Hardly any frame writes, so most kills are aimed at one that does, and above all at one that takes a price.
Moment ChooseMoment(const Rehearsal& rehearsal, Random& random) {
  const float exponent =
      random.Between(std::log(kShortestFuseNanoseconds), std::log(kLongestFuseNanoseconds));
  const int fuse = RoundToInt(std::exp(exponent));
  const int lot = random.Range(0, 10);
  if (lot == 0) return {-1, fuse};
  if (lot < 3 || rehearsal.writes.empty()) return {random.Range(0, kFramesInRun), fuse};
  return {random.Pick(lot == 3 || rehearsal.purchases.empty() ? rehearsal.writes : rehearsal.purchases),
          fuse};
}

void RunUntilKilled(std::uint64_t seed, const std::string& dataFolder, Moment moment) {
  // A killed process clears nothing away.
  const TempFolder litter;
  const pid_t child = fork();
  if (child == 0) {
    setenv("TMPDIR", litter.Path().c_str(), 1);
    Guarded("the doomed run", [&] {
      if (moment.commit < 0) LightFuse(moment.nanoseconds);
      SqliteStore disk(dataFolder);
      HookedStore store(disk, [&](int commit) {
        if (commit == moment.commit) LightFuse(moment.nanoseconds);
      });
      if (Monkey(seed, store).Run(kFramesInRun).errors == 0) sleep(1);
    });
    _exit(1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFSIGNALED(status) ||
      WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error("the run didn't end by its kill");
  }
}

/// Starts the game on what the killed run left. Returns what the store held before that start.
Values StartAgain(const std::string& dataFolder) {
  std::string trouble;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Debug && trouble.empty()) trouble = line;
  });
  SqliteStore disk(dataFolder);
  Values found = SettingsFile(dataFolder + "/settings.db", SettingsFile::Access::ReadWrite).ReadAll();
  const Game game({.tutorialDone = false, .dailyRewardClaimed = false, .driver = {.store = &disk}});
  if (!trouble.empty()) throw std::runtime_error("the next start says: " + trouble);
  return found;
}

struct Tally {
  int atPurchases = 0;
  /// Of those, the kills that came too late to undo the purchase.
  int purchasesKept = 0;
};

void KillOnce(const std::string& dataFolder, const Values& start, Random& random, Tally& tally) {
  const auto seed = static_cast<std::uint64_t>(random.Range(0, 1'000'000));
  const Rehearsal rehearsal = Rehearse(seed, start);
  const Moment moment = ChooseMoment(rehearsal, random);
  RunUntilKilled(seed, dataFolder, moment);

  const Values found = StartAgain(dataFolder);
  const auto oldest = std::prev(rehearsal.states.lower_bound(std::max(moment.commit, 0)));
  const auto state =
      std::find_if(oldest, rehearsal.states.end(), [&](const auto& entry) { return entry.second == found; });
  if (state == rehearsal.states.end())
    throw std::runtime_error("the store holds half a commit, or has lost one");
  if (!std::ranges::binary_search(rehearsal.purchases, moment.commit)) return;
  ++tally.atPurchases;
  tally.purchasesKept += state != oldest;
}

void Kill(const Options& options) {
  Random random(options.seed);
  Tally tally;
  std::unique_ptr<TempFolder> folder;
  for (int kill = 0; kill < options.count; ++kill) {
    Values start;
    if (kill % kKillsInFolder == 0) {
      folder = std::make_unique<TempFolder>();
    } else {
      start = SettingsFile(*folder / "settings.db", SettingsFile::Access::ReadWrite).ReadAll();
    }
    try {
      KillOnce(folder->Path(), start, random, tally);
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("kill {}: {}", kill + 1, fault.what()));
    }
  }
  fmt::print("{{\"kills\":{},\"atPurchases\":{},\"purchasesKept\":{}}}\n", options.count, tally.atPurchases,
             tally.purchasesKept);
}

}  // namespace

void AddKillsVerb(CLI::App& lab) {
  const auto options = std::make_shared<Options>();
  CLI::App& verb = *lab.add_subcommand("kills", "Kill monkeys on the real store, and check what they leave");
  verb.add_option("--seed", options->seed);
  verb.add_option("--count", options->count, "How many kills")->check(CLI::PositiveNumber);
  verb.callback([options] { Kill(*options); });
}

}  // namespace kitbloom
