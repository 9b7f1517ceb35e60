/*
 * Breaks off slicing games in different ways and checks what is stored and what comes back when
 * the model is opened again. The tests either play up to a state themselves or start from status
 * text handed to the game as already stored. Restart stands between leaving and opening where a
 * game must come back from storage alone. Several tests aim at the time before a game is set up,
 * when storing it would overwrite a good game with an empty one.
 */
#include <functional>

#include "core/text/xml_serializer.h"
#include "support/slice_game.h"

namespace kitbloom {
namespace {

using Status = DataModel3DV1::ModelDataStatus;
using testing::HasSubstr;

/// The ways in which a game is stored without being won.
const std::pair<const char*, std::function<void(SliceGame&)>> kWaysOut[] = {
    {"leaving", [](SliceGame& game) { game.Leave(); }},
    {"quitting", [](SliceGame& game) { game.Quit(); }},
    {"the background", [](SliceGame& game) { game.Background(); }},
};

TEST(SliceSaving, AGameComesBackWithItsPiecesOrderAndStepsHoweverItWasLeft) {
  for (const char* key : {kRandomModel, kAuthoredModel}) {
    for (const auto& [name, wayOut] : kWaysOut) {
      SCOPED_TRACE(testing::Message() << key << " after " << name);
      SliceGame game;
      game.Open(key);
      // The parts go home out of slot order, so the undo below can tell whether the order was
      // kept. It must free slot 2, the last one placed; an order rebuilt from slot numbers would
      // free slot 3.
      for (int slot : {3, 0, 2}) game.player.Place(slot);
      const std::vector<Mesh> pieces = game.Pieces();
      wayOut(game);
      game.Restart();
      game.Open(key);

      EXPECT_TRUE(game.Pieces() == pieces);
      EXPECT_EQ(game.Placed(), 3);
      for (int slot : {3, 0, 2}) EXPECT_TRUE(game.IsAtItsHome(slot)) << slot;
      game.Tap("bt_undo");
      EXPECT_THAT(game.Logic().LooseSlots(), testing::Contains(2));
      game.Win();
    }
  }
}

// A visit plays many models, and each one's meshes take megabytes.
TEST(SliceSaving, ALeftModelLetsGoOfItsMeshesAndIsReadAgainWhenOpened) {
  struct Case {
    const char* wayOut;
    std::function<void(SliceGame&)> leave;
    int placedOnReturn;
  };
  const Case cases[] = {
      {"leaving", [](SliceGame& game) { game.Leave(); }, 1},
      {"the victory",
       [](SliceGame& game) {
         game.Win();
         game.Tap("bt_next");
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wayOut);
    SliceGame game;
    game.Open();
    // A weak pointer watches the mesh without keeping it alive, so it expires as soon as the last
    // owner lets go.
    const std::weak_ptr<const Mesh> mesh = game.Model().GetModelPrefab()->FindBelow<MeshRenderer>()->mesh;
    game.PlaceParts(1);
    c.leave(game);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsAtHome(); }));
    game.Wait(1);
    EXPECT_TRUE(mesh.expired());

    game.Open();
    // After a victory the model opens as finished and needs a replay before parts can be placed,
    // which is why that case returns to 0 placed and plain leaving to 1.
    if (game.Model().IsFinished()) {
      game.TapSoon("bt_replay");
      game.player.WaitUntilReady();
    }
    EXPECT_EQ(game.Placed(), c.placedOnReturn);
    game.PlaceParts(1);
    EXPECT_EQ(game.Placed(), c.placedOnReturn + 1);
  }
}

TEST(SliceSaving, AnUntouchedGameLeavesNoTraceAndPlayGoesOnAfterTheBackground) {
  SliceGame game;
  game.Open();
  game.Leave();
  EXPECT_EQ(game.StoredStatus(), "");

  game.Open();
  game.PlaceParts(1);
  game.Background();
  game.Foreground();
  game.PlaceParts(1);
  EXPECT_EQ(game.Placed(), 2);
}

TEST(SliceSaving, PartsTakenBackStayLooseHoweverTheGameWasLeft) {
  for (const auto& [name, wayOut] : kWaysOut) {
    SCOPED_TRACE(name);
    SliceGame game;
    game.Open();
    game.PlaceParts(2);
    // Leaving here stores a game with two placed parts. If the emptied game were then treated as
    // untouched and not stored, those two would come back.
    game.Leave();
    game.Open();
    for (int undo = 0; undo < 2; ++undo) {
      game.Tap("bt_undo");
      game.player.WaitForTurn();
    }
    ASSERT_EQ(game.Placed(), 0);
    wayOut(game);
    game.Restart();

    game.Open();
    EXPECT_EQ(game.Placed(), 0);
    EXPECT_EQ(game.TextOf("txt_process"), "0/" + std::to_string(game.Logic().MaxPartSlice()));
  }
}

TEST(SliceSaving, AGameKeepsItsAuthoredCutWhenAnUpdateBringsAnother) {
  // Three cuts make four pieces, which matches the four indices in begun and the "/4" expected
  // below.
  const DataModel3DV1::FixedSliceData quarters{"(1.0, 0.0, 0.0):(0.0, 1.0, 0.0):(0.0, 1.0, 0.0)",
                                               "(0.0, 0.0, 0.0):(0.0, 0.0, 0.0):(0.0, 0.0, 0.0)", "0:0:0"};
  const Status begun{.shuffleIndexsParts = "2:0:3:1", .processStatus = "1", .isRandomSlice = false};
  SliceGame game({.stored = {{"PrefFixedSliceModelwatermelon", XMLSerializer::SerializeXML(quarters)},
                             {"PrefDataModelwatermelon", XMLSerializer::SerializeXML(begun)}}});
  // The stored status starts with one part placed, so the first round shows 1/4. The part placed
  // in that round makes it 2/4 after the restart.
  for (int placed : {1, 2}) {
    game.Open(kAuthoredModel);
    EXPECT_EQ(game.TextOf("txt_process"), std::to_string(placed) + "/4");
    game.PlaceParts(1);
    game.Leave();
    game.Restart();
  }

  game.Open(kAuthoredModel);
  // Starting over drops the stored cut, and from then on the count follows the model's current
  // one.
  game.StartOver();
  game.PlaceParts(1);
  game.Leave();
  game.Open(kAuthoredModel);
  EXPECT_EQ(game.TextOf("txt_process"), "1/" + std::to_string(game.Model().baseInfo.maxPartSclice));
}

TEST(SliceSaving, BeforeTheSetUpNothingActsAndNothingIsSaved) {
  SliceGame game;
  game.Open();
  game.PlaceParts(2);
  game.Leave();
  const std::string saved = game.StoredStatus();

  // OpenModel, unlike Open, is used here without waiting for the set-up, so both taps come too
  // early.
  game.OpenModel(kRandomModel);
  game.Tap("bt_hint");
  game.Tap("bt_undo");
  // If the game were ready by now, the taps would have been ordinary ones and the checks below
  // would prove nothing.
  ASSERT_FALSE(game.Logic().IsReady());
  game.player.WaitUntilReady();
  EXPECT_EQ(game.Stored<int>("hint"), 3);
  EXPECT_EQ(game.Placed(), 2);
  game.Leave();

  // Neither this set-up nor this restart may act on the game that follows.
  for (const bool restarts : {false, true}) {
    restarts ? (game.Open(), game.PauseAndTap("bt_replay")) : game.OpenModel(kRandomModel);
    // Checked after each frame while leaving, so a set-up that finishes late is caught even if its
    // effects are gone by the end. The check is taken off again before Open, which does make the
    // game ready.
    game.afterFrame = [&] { EXPECT_FALSE(game.Logic().IsReady()); };
    game.Leave();
    game.afterFrame = {};
    EXPECT_EQ(game.StoredStatus(), saved);
    game.Open();
    game.Wait(1);
    EXPECT_EQ(game.Placed(), 2);
    // A placed part has no slot in the list, so with two placed there are two fewer slots than
    // parts.
    EXPECT_EQ(std::ssize(game.Screen().List().ShownSlots()), game.Logic().MaxPartSlice() - 2);
    game.Leave();
  }
}

TEST(SliceSaving, AReplayThatIsNotSetUpYetLeavesTheFinishedGameStored) {
  SliceGame game;
  game.Open();
  game.Win();
  const std::string finished = game.StoredStatus();
  game.Tap("bt_replay");
  // Waits for the moment when the old parts are gone but the new game is not yet set up. Going to
  // the background right then must not store this empty state over the finished game.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Placed() == 0; }));
  game.Background();
  game.Foreground();
  game.Leave();
  EXPECT_EQ(game.StoredStatus(), finished);
}

TEST(SliceSaving, AStoredGameThatDoesNotFitGivesWayToANewOneAndKeepsItsFlags) {
  const std::string twoPlanes = "(1.0, 0.0, 0.0):(0.0, 1.0, 0.0)";
  // Two planes make three pieces, so the order must name 0, 1 and 2 once each. The first rows
  // break this with an index out of range, a repeat and a missing one; the next two have a step of
  // -1 and a step taken twice. The others have a cut that cannot be made, cannot be read or is
  // absent.
  const Status misfits[] = {
      {.randomCutDirection = twoPlanes, .shuffleIndexsParts = "0:1:3", .processStatus = "0"},
      {.randomCutDirection = twoPlanes, .shuffleIndexsParts = "0:1:1", .processStatus = "0"},
      {.randomCutDirection = twoPlanes, .shuffleIndexsParts = "0:1", .processStatus = "0"},
      {.randomCutDirection = twoPlanes, .shuffleIndexsParts = "0:1:2", .processStatus = "-1"},
      {.randomCutDirection = twoPlanes, .shuffleIndexsParts = "0:1:2", .processStatus = "2:2"},
      {.randomCutDirection = "(0.0, 0.0, 0.0)", .shuffleIndexsParts = "0:1", .processStatus = "0"},
      {.randomCutDirection = "rubbish", .shuffleIndexsParts = "0:1", .processStatus = "0"},
      {.shuffleIndexsParts = "0:1", .processStatus = "0", .isRandomSlice = false},
      {},
  };
  for (Status status : misfits) {
    // Both flags are set on each misfit, so that the last check can tell whether they passed into
    // the new game's status.
    status.isUnlock = status.isComplete = true;
    SCOPED_TRACE(XMLSerializer::SerializeXML(status));
    SliceGame game({.stored = {{"PrefDataModelapple", XMLSerializer::SerializeXML(status)}}});
    game.Open();
    EXPECT_EQ(game.Placed(), 0);
    EXPECT_GE(game.Logic().MaxPartSlice(), game.Model().baseInfo.minPartSclice);
    EXPECT_THAT(game.GetWorld().Scene().AllBelow<MeshRenderer>(),
                testing::SizeIs(game.Logic().MaxPartSlice() + 1))
        << "the parts and the preview, and nothing of the abandoned cut";
    // An untouched game is not stored, so one part has to be placed for the new status to be
    // written.
    game.PlaceParts(1);
    game.Leave();
    EXPECT_THAT(game.StoredStatus(), testing::AllOf(HasSubstr("<Unlock>true"), HasSubstr("<Complete>true")));
  }
}

}  // namespace
}  // namespace kitbloom
