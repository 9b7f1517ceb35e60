/*
 * Tests the random player and the checks that it relies on. One test plays seeded runs until every
 * popup has been met and wants no error from them. The others do damage on purpose: to a running
 * game, where the invariants must throw on the next frame, or to what is written to an audited
 * store, where an error must be logged. Sound writes are mixed in to show that the audit stays
 * quiet about them.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>

#include "core/calendar.h"
#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/prefs_mgr.h"
#include "engine/draw/painter.h"
#include "engine/ui/text.h"
#include "player/home_player.h"
#include "player/slice_player.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "support/logged_lines.h"

namespace kitbloom {
namespace {

using testing::HasSubstr;

TEST(Monkey, BreaksNothingAndMeetsEveryScreen) {
  // The runs differ with every change to the game, so there are as many as it takes.
  constexpr int kMostRuns = 12;
  // Gathered over all seeds, so one run needn't meet every popup.
  std::set<PopupName> met;
  for (int seed = 1; seed <= kMostRuns && std::ssize(met) < kPopupCount; ++seed) {
    // A failure carries the command that plays the same run again.
    SCOPED_TRACE("kitbloom-lab monkey --frames 30000 --seed " + std::to_string(seed));
    FakeStore store;
    // The game can read back all that it has stored itself.
    const auto journal = [](const std::string& line) {
      EXPECT_THAT(line, Not(HasSubstr("can't be restored")));
    };
    const Monkey::Report report = Monkey(seed, store, journal).Run(30'000);
    ASSERT_EQ(report.firstError, "");
    met.insert(report.screens.begin(), report.screens.end());
  }
  for (int i = 0; i < kPopupCount; ++i) EXPECT_TRUE(met.contains(PopupName{i})) << NameOf(PopupName{i});
}

/// Says that it reports its changes, and draws a new colour every time it is asked.
struct Flicker : Component {
  // The claim is false: the colour changes with each drawing and nothing is reported, which is
  // what the "out of date" check must catch.
  static constexpr bool kReportsChanges = true;

  void OnDraw(Painter& painter) override {
    // The middle of the camera's view, so that the quad is sure to be seen.
    const Vec3 middle(GetWorld().GetCamera().View().Center(), 0);
    const Color32 colour{++shade, 0, 0, 255};
    const UiVertex quad[] = {{middle, {0, 0}, colour},
                             {middle + kRight, {1, 0}, colour},
                             {middle + kRight + kUp, {1, 1}, colour},
                             {middle + kUp, {0, 1}, colour}};
    painter.AddQuads(nullptr, quad);
  }

  std::uint8_t shade = 0;
};

TEST(Monkey, NoticesWhatIsBroken) {
  const struct {
    const char* fault;
    void (*harm)(Game&);
  } kCases[] = {
      {"a balance", [](Game&) { Prefs().SetGem(-1); }},
      {"paused with no popup", [](Game&) { Events().onPauseGame(); }},
      {"the counter reads",
       [](Game& game) { game.Get("go_process/txt_process").Require<Text>().SetText("0/1"); }},
      {"out of its slot", [](Game&) { SlicePlayer::Logic().PartIn(0).SetParent(nullptr); }},
      {"askew", [](Game&) { SlicePlayer::Logic().PartIn(0).Rotate(kRight, 20); }},
      {"gallery", [](Game&) { CatalogueOf(PlayMode::FixedModel).listWorking[0] = &FindModel("apple"); }},
      {"out of date", [](Game&) { Node::Create("flicker").Add<Flicker>(); }},
  };
  // Each fault gets a new game, as the harm isn't undone. The steps before it supply what the
  // faults need: a begun model in the gallery and an apple in play with its parts.
  for (const auto& [fault, harm] : kCases) {
    Game game;
    Invariants invariants;
    // The checks run after every frame, so the whole way to the harm has to pass them too; only
    // the step after it may throw.
    game.afterFrame = [&] { invariants.Check(game.GetWorld()); };
    TapCard(game, CatalogueOf(PlayMode::FixedModel).GetDataModel(0, 0).key_model);
    PlaceOnePartAndLeave(game);
    OpenTab(game, HomeTab::MyWork);
    TapCard(game, "apple");
    game.Wait(1);
    harm(game);
    EXPECT_THAT([&] { game.Step(); }, testing::ThrowsMessage<BrokenInvariant>(HasSubstr(fault)));
  }
}

TEST(Monkey, NoticesAPriceThatIsCommittedBeforeItsUnlock) {
  FakeStore memory;
  AuditedStore store(memory);
  Game game({.driver = {.store = &store}});
  OpenTab(game, HomeTab::Slice);
  CatalogueModel& model = FindModel("apple");
  // A known price, so that the gold taken below is exactly what the model costs.
  model.Info().priceGold = 250;

  LoggedLines log;
  // Gold falls by 250 in both rounds. In the first the model is saved still locked, which is one
  // error; in the second the unlock goes with the payment and nothing is logged.
  for (const bool withUnlock : {false, true}) {
    Prefs().AddGold(-model.Info().priceGold);
    model.Status().isUnlock = withUnlock;
    model.SaveStatusModel();
    game.Step();
    EXPECT_EQ(log.TakeErrors().size(), withUnlock ? 0 : 1);
  }
}

TEST(Monkey, NoticesASpinThatIsCommittedWithoutItsPrize) {
  FakeStore memory;
  AuditedStore store(memory);
  Game game({.driver = {.store = &store}});

  LoggedLines log;
  // The order matters, as all commits go to one store and each is judged against what the earlier
  // ones left. Free spins go from 4 to 1 along with a new day, which is no spin, and then from 1
  // to 0 alone, which is one without a prize. The prize stored by the fourth commit is the one
  // that the fifth clears.
  const struct {
    const char* commit;
    void (*write)(PrefsMgr& prefs);
    bool faulty;
  } commits[] = {
      {"won spins", [](PrefsMgr& prefs) { prefs.SetCountFreeSpin(4); }, false},
      {"a new day's spins",
       [](PrefsMgr& prefs) {
         prefs.SetCountFreeSpin(1);
         prefs.SetLastDaySpin(LocalNow());
       },
       false},
      {"a spin alone", [](PrefsMgr& prefs) { prefs.SetCountFreeSpin(0); }, true},
      {"a spin with its prize",
       [](PrefsMgr& prefs) {
         prefs.SetCountAdsSpin(2);
         prefs.SetPrizeSpin(PrefsMgr::Prize{1, 10});
       },
       false},
      {"a spin that clears the prize",
       [](PrefsMgr& prefs) {
         prefs.SetCountAdsSpin(1);
         prefs.SetPrizeSpin(std::nullopt);
       },
       true},
  };
  for (const auto& [commit, write, faulty] : commits) {
    SCOPED_TRACE(commit);
    write(Prefs());
    game.Step();
    // Taking the errors also empties the log, so a faulty commit isn't counted again in the next
    // round.
    EXPECT_EQ(log.TakeErrors().size(), faulty ? 1 : 0);
  }
}

}  // namespace
}  // namespace kitbloom
