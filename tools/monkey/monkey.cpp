/*
 * Plays the game with random actions until a set number of frames has passed or the first error is
 * logged. Run calls Act in a loop, and the frames that an action steps come back through
 * AfterFrame, which counts them, checks the invariants and can throw to break the action off
 * midway. Errors, whether from the game or from a check, pass through the log sink to OnLog, whose
 * count ends the run. The pointer to the game manager, the invariants and the victory count belong
 * to one World and start afresh with the next.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <utility>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"

namespace kitbloom {
namespace {

constexpr Size kScreens[] = {{540, 960}, {540, 1170}, {1080, 2520}};

GameOptions OptionsFor(std::uint64_t seed, const ServedContent& content, SettingsStore& store) {
  return {.tutorialDone = false,
          .dailyRewardClaimed = false,
          .adverts = Adverts::All,
          .seed = seed,
          .waitsForHome = false,
          .driver = {.screen = kScreens[seed % std::size(kScreens)],
                     .contentFolder = content.folder.Path(),
                     .store = &store}};
}

}  // namespace

// Members are built in the order of the header, which puts the sink, the served content and the
// audited store before the game that needs them. The device's generator takes the plain seed, so
// the monkey's own takes its complement and doesn't draw the same numbers.
Monkey::Monkey(std::uint64_t seed, SettingsStore& store, std::function<void(const std::string&)> journal)
    : journal_(std::move(journal)),
      random_(~seed),
      sink_([this](LogLevel level, std::string_view line) { OnLog(level, line); }),
      content_(static_cast<unsigned>(seed)),
      store_(store),
      game_(OptionsFor(seed, content_, store_)) {
  game_.afterFrame = [this] { AfterFrame(); };
}

const Monkey::Report& Monkey::Run(long frames) {
  lastFrame_ = frames;
  while (!IsOver()) {
    // BrokenInvariant is a logic_error, so it is logged and ends the run, while a runtime_error
    // just costs the action.
    try {
      Act();
    } catch (const Interruption&) {
      // The next action starts from wherever this one was left.
    } catch (const std::runtime_error&) {
      // Something was in the way, as it often is for a player who doesn't look.
    } catch (const std::logic_error& fault) {
      LogError("{}", fault.what());
    }
  }
  return report_;
}

void Monkey::Act() {
  // A refused move leaves BotchMove by a runtime_error, past its own reset, and the old mark could
  // cut this action short.
  interruptAt_.reset();
  // Checked before gameMgr_, which still refers to the old World after a quit.
  if (game_.GetWorld().HasQuit()) return Relaunch();
  if (!gameMgr_) return Start();
  LiftFingers();
  if (game_.GetDevice().ads.Covering() && Chance(80)) return EndAdvert();
  (this->*ChooseAction().act)();
}

const Monkey::Action& Monkey::ChooseAction() {
  static constexpr Action kActions[] = {
      {&Monkey::TapControl, {300, 220, 500}}, {&Monkey::TapAnywhere, {60, 60, 50}},
      {&Monkey::Swipe, {40, 60, 30}},         {&Monkey::Pinch, {5, 20, 5}},
      {&Monkey::Scribble, {30, 60, 30}},      {&Monkey::Wait, {20, 15, 20}},
      {&Monkey::PressBack, {20, 5, 30}},      {&Monkey::VisitBackground, {5, 8, 8}},
      {&Monkey::ChangeDay, {8, 2, 4}},        {&Monkey::ChangeReception, {6, 4, 2}},
      {&Monkey::Relaunch, {2, 1, 1}},         {&Monkey::AnswerDownload, {0, 0, 150}},
      {&Monkey::ClosePopups, {0, 0, 60}},     {&Monkey::ChooseModel, {70, 0, 0}},
      {&Monkey::MakeMoves, {0, 60, 0}},       {&Monkey::BotchMove, {0, 60, 0}},
  };
  const int place = TopPopup() ? 2 : game_.IsAtHome() ? 0 : 1;
  int total = 0;
  for (const Action& action : kActions) total += action.weights[place];
  // Each weight is taken from the lot until it falls below zero. At home a lot of 310 goes to 10
  // after TapControl's 300 and to -50 after TapAnywhere's 60, which is chosen. A weight of 0 can't
  // bring it below zero, so that action is left out.
  int lot = random_.Range(0, total);
  return *std::ranges::find_if(kActions,
                               [&](const Action& action) { return (lot -= action.weights[place]) < 0; });
}

void Monkey::AfterFrame() {
  ++report_.frames;
  const World& world = game_.GetWorld();
  if (!world.Failure().empty()) LogError("the game gave up: {}", world.Failure());
  if (GameMgr* started = gameMgr_ ? nullptr : world.Scene().FindBelow<GameMgr>(); started && started->uiMgr) {
    gameMgr_ = *started;
  }
  if (gameMgr_ && report_.errors == 0) {
    Guarded("a broken invariant", [&] { invariants_.Check(world); });
    NoteScreens();
  }
  // An empty interruptAt_ equals no frame. The throw comes last, so that the final frame is
  // counted and checked too.
  if (IsOver() || world.HasQuit() || report_.frames == interruptAt_) throw Interruption();
}

void Monkey::NoteScreens() {
  for (const ShownScreen& screen : ShownScreens()) report_.screens.insert(screen.name);
  // The exchange stores the new count, so a victory is noted in one frame and not again in the
  // next.
  if (std::exchange(victoriesCounted_, Variables().cntWinLevel) == Variables().cntWinLevel) return;
  ++report_.victories;
  Note("won " + gameMgr_->gameDataMgr->CurrentCatalogue()->GetCurrentModelName());
}

void Monkey::OnLog(LogLevel level, std::string_view line) {
  if (level == LogLevel::Warning) Note(fmt::format("warning: {}", line));
  if (level == LogLevel::Error && report_.errors++ == 0) {
    report_.firstError = fmt::format("frame {}: {}", report_.frames, line);
  }
}

void Monkey::Note(std::string_view line) const {
  if (journal_) journal_(fmt::format("frame {}: {}", report_.frames, line));
}

}  // namespace kitbloom
