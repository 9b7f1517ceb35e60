/*
 * Plays the tutorial through the real game and checks it both live and in the stored "tutorial"
 * value, which turns 1 at its end. The main test tries at each step what the step doesn't ask for,
 * then lets one MakeMove finish it. The others cover input before the first page, a player without
 * hints, a game won early, and a kill or a quit midway.
 */
#include "core/general_variables.h"
#include "core/text/xml_serializer.h"
#include "core/tutorial_mgr.h"
#include "player/home_player.h"
#include "support/slice_game.h"

namespace kitbloom {
namespace {

/// Tries all that `step` doesn't ask for.
void TryEverythingElse(SliceGame& game, int step) {
  // No step is -1, so those buttons are tried at all eight.
  const std::pair<const char*, int> buttons[] = {{"bt_pause", -1}, {"bt_ads", -1}, {"bt_undo", -1},
                                                 {"bt_view", 5},   {"bt_hint", 6}, {"bt_easymode", 7}};
  for (const auto& [button, itsStep] : buttons) {
    if (itsStep != step) game.Tap(button);
  }
  if (step == 5 || step == 7) return;

  const Quat view = game.ModelRotation();
  for (const auto& [swipe, itsStep] :
       {std::pair(kLeftward, 1), {kRightward, -1}, {kUpward, -1}, {kDownward, 2}}) {
    if (itsStep != step) game.Turn(swipe);
  }
  EXPECT_THAT(game.ModelRotation(), IsTurnedLike(view));
  // Reached at steps 1, 2 and 6 only. The caller compares Placed() afterwards to see that the drag
  // placed nothing.
  if (step != 0 && step != 4 && step != 3) game.player.DragHome(game.Screen().GetCurrentPartInView());
}

TEST(SliceTutorial, ANewPlayerIsLedThroughEightPagesAndCanDoNothingElse) {
  SliceGame game({.tutorialDone = false});
  TapCard(game, kRandomModel);
  game.player.WaitUntilReady();
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(step);
    const int placed = game.Placed();
    TryEverythingElse(game, step);
    EXPECT_EQ(game.Placed(), placed);
    ASSERT_EQ(Tutorial().currentStep, step);
    EXPECT_EQ(game.TextOf("steps"), Tutorial().TutDescriptions[step]);
    EXPECT_EQ(game.Stored<int>("tutorial"), 0);
    ASSERT_TRUE(game.player.MakeMove());
  }

  EXPECT_EQ(game.Stored<int>("tutorial"), 1);
  EXPECT_FALSE(game.IsVisible("steps"));
  // A new player has 3 hints, and the tutorial's own hint spends one.
  EXPECT_EQ(game.Stored<int>("hint"), 2);
  EXPECT_TRUE(Variables().isOnEasymode && game.ShowsPreview());
  EXPECT_THAT(game.GetDevice().ads.shown, testing::IsEmpty());
  game.Win();
}

TEST(SliceTutorial, NothingAnswersInTheSecondBeforeItsFirstPage) {
  SliceGame game({.tutorialDone = false});
  game.OpenModel(kRandomModel);
  game.Tap("bt_pause");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Logic().IsReady(); }));
  const Quat view = game.ModelRotation();
  game.Tap("bt_hint");
  game.player.SwipeModel(kDownward);
  game.player.TapSlot(0);
  game.player.DragHome(0);
  // Shows that the input above really fell between the logic being ready and the first page.
  ASSERT_FALSE(game.IsVisible("steps"));

  game.player.WaitUntilReady();
  EXPECT_EQ(game.Placed(), 0);
  EXPECT_EQ(game.Stored<int>("hint"), 3);
  EXPECT_THAT(game.ModelRotation(), IsTurnedLike(view));
  EXPECT_THAT(game.Logic().PartIn(0).Rotation(), IsTurnedLike(view));
}

TEST(SliceTutorial, APlayerWithoutHintsGetsItsHintFree) {
  SliceGame game({.stored = {{"firstplay", 1}, {"hint", 0}}, .tutorialDone = false});
  game.Open();
  // Makes seven moves, one for each of steps 0 to 6, which leaves the tutorial at its last step.
  game.PlaceParts(7);
  EXPECT_EQ(Tutorial().Step(), TutorialStep::EasyMode);
  EXPECT_TRUE(game.Find("ghost"));
  EXPECT_EQ(game.Stored<int>("hint"), 0);
}

TEST(SliceTutorial, EndsWithAGameThatEndsFirst) {
  for (const char* placed : {"0", "0:1"}) {
    // Two parts with one or both already placed, so the game is won before eight steps can be
    // played.
    const DataModel3DV1::ModelDataStatus halves{
        .randomCutDirection = "(1.0, 0.0, 0.0)", .shuffleIndexsParts = "0:1", .processStatus = placed};
    SliceGame game(
        {.stored = {{"PrefDataModelapple", XMLSerializer::SerializeXML(halves)}}, .tutorialDone = false});
    game.Open();
    game.Win();
    EXPECT_EQ(game.Stored<int>("tutorial"), 1);
    EXPECT_FALSE(game.Find("steps") && game.IsVisible("steps"));
    game.Tap("bt_replay");
    game.player.WaitUntilReady();
    game.Leave();
  }
}

TEST(SliceTutorial, SavesNoGameAndComesBackAfterAKillButNotAfterAQuit) {
  SliceGame game({.tutorialDone = false});
  // The first round is the kill, and the second round's opening check shows that the tutorial came
  // back. The second round quits, and the check after the loop shows that it stayed away.
  for (const bool quits : {false, true}) {
    game.Open();
    EXPECT_TRUE(Tutorial().isRunningTut);
    game.PlaceParts(1);
    quits ? game.Quit() : game.Background();
    EXPECT_EQ(game.StoredStatus(), "");
    game.Restart();
  }
  EXPECT_FALSE(Tutorial().isRunningTut);
}

}  // namespace
}  // namespace kitbloom
