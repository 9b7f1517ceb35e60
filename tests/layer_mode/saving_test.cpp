// Leaving and coming back, the victory, and models or stored games that can't be played.
#include <gtest/gtest.h>

#include "core/general_variables.h"
#include "core/screens/transform_ultil.h"
#include "layer_mode/layer_model_config.h"
#include "layer_mode/part_model_config.h"
#include "player/home_player.h"
#include "support/logged_lines.h"
#include "toy_game.h"

namespace kitbloom {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Status = DataModel3DV2::ModelDataStatus;

/// Where every part is, and how it is turned. The layers must be unturned.
std::vector<std::string> Arrangement(const ToyGame& game) {
  // Lists the parts by layer and then by position, so two results are equal only if the order in
  // the lists, the parents and the turns all agree.
  std::vector<std::string> parts;
  for (const GroupLayerModel& layer : game.player.Logic().Layers()) {
    for (int position = 0; position < layer.MaxPart(); ++position) {
      const Node& part = layer.PartAt(position);
      // A half turn may come back as 179.99 or as -179.99. The added 0.1 carries both to the same
      // side of the wrap, at -179.91 and -179.89, and both round to -180.
      parts.push_back(fmt::format("{} in {} at {}", part.Name(), part.Parent()->Name(),
                                  RoundToInt(SignedAngle(ToEuler(part.LocalRotation()).y + 0.1f))));
    }
  }
  return parts;
}

/// The ways in which a game is stored without being won.
const std::pair<const char*, void (*)(ToyGame&)> kExits[] = {
    {"leaving", [](ToyGame& game) { game.Leave(); }},
    {"quitting", [](ToyGame& game) { game.Quit(); }},
    {"the background", [](ToyGame& game) { game.Background(); }},
};

TEST(LayerSaving, AGameComesBackWithItsOrdersTurnsAndSteps) {
  // Allows four turns for each part, so that the turns have to be restored from what was stored
  // and can't simply be read from the model.
  const auto anyTurn = [](Node& model) {
    for (auto* config : model.AllBelow<PartModelConfig>()) config->markRotation = {0, 90, 180, 270};
  };
  for (const auto& [name, exit] : kExits) {
    SCOPED_TRACE(name);
    ToyGame game(WithToy({}, anyTurn));
    game.Open();
    // The order respects the requirements: the roof comes after the wall, and the Hut after its
    // own four parts. It leaves the Hut's layer complete and the Yard at 2/4.
    for (const char* part : {"door", "wall", "roof", "beam", "Hut", "pebble"}) game.Place(part);
    game.Settle();
    const std::vector<std::string> before = Arrangement(game);

    // The second visit shows that a restored game, stored once more without a move, still comes
    // back the same.
    for (int visit = 0; visit < 2; ++visit) {
      exit(game);
      game.Restart();
      game.Open();
      EXPECT_EQ(Arrangement(game), before);
    }
    EXPECT_TRUE(game.IsVisible("go_complete"));
    game.player.SelectLayer(kYard);
    EXPECT_EQ(game.Progress(), "2/4");
    // The pebble was the last part placed before the exit, so undo must find the order of the
    // steps in the stored game too.
    game.Tap("bt_undo");
    EXPECT_EQ(game.Part("pebble").Tag(), "PartInCorrect");
    // With the pebble taken back, the tree, the pebble and the flag are left to place.
    EXPECT_EQ(game.player.PlayToVictory(), 3);
  }
}

TEST(LayerSaving, PlayGoesOnAfterTheBackgroundAndAnUntouchedGameIsNotStored) {
  ToyGame game;
  game.Open();
  game.Leave();
  EXPECT_EQ(game.StoredStatus(), "");

  game.Open();
  game.Place("wall");
  // The door is still held when the game goes to the background. It must count as loose
  // afterwards: of the 8 moves, 4 in each layer, only the wall's is done, which leaves 7.
  game.HoldAtHome("door");
  game.Background();
  game.Foreground();
  game.Settle();
  EXPECT_EQ(game.player.PlayToVictory(), 7);
}

TEST(LayerSaving, PartsTakenBackStayLooseHoweverTheGameWasLeft) {
  for (const auto& [name, exit] : kExits) {
    SCOPED_TRACE(name);
    ToyGame game;
    game.Open();
    game.Place("wall");
    // Stores a game with one step first. The exit below then has to replace that step with none,
    // rather than treat the game as untouched and keep the old record.
    game.Leave();
    game.Open();
    game.Settle();
    ASSERT_EQ(game.Progress(), "1/4");
    game.Tap("bt_undo");
    game.Settle();
    ASSERT_EQ(game.Progress(), "0/4");
    exit(game);
    game.Restart();

    game.Open();
    EXPECT_EQ(game.Progress(), "0/4");
  }
}

TEST(LayerSaving, BeforeTheBuildNothingActsAndNothingIsSaved) {
  ToyGame game;
  game.Open();
  game.player.PlayToVictory();
  game.Tap("bt_replay");
  game.player.WaitUntilReady();
  game.Place("wall");
  game.Leave();
  // The record to compare with: a won game that was replayed up to one placed part.
  const std::string stored = game.StoredStatus();

  // What a player could do in the moment between opening the model and the end of its build. No
  // act may change the stored game, spend a hint, turn a layer or disturb the build.
  const std::function<void()> tooEarly[] = {
      [&] { game.Leave(); },        [&] { game.Tap("bt_hint"); },
      [&] { game.Tap("bt_undo"); }, [&] { game.Swipe({270, 600}, {100, 600}, 0.02f); },
      [&] { game.Background(); },
  };
  for (const auto& act : tooEarly) {
    game.OpenModel(kToyKey);
    act();
    // Guards the test itself: if the build were already done, the act would not have come too
    // early.
    ASSERT_FALSE(game.player.Logic().IsReady());
    // The first act ends at the home screen, so the model has to be opened again before there is a
    // build to wait for.
    if (game.IsAtHome()) game.OpenModel(kToyKey);
    game.Foreground();
    game.player.WaitUntilReady();
    EXPECT_EQ(game.StoredStatus(), stored);
    // The container holds one child for each of the two layers. A build that ran twice would leave
    // more.
    EXPECT_EQ(game.Container().ChildCount(), 2);
    EXPECT_EQ(game.Progress(), "1/4");
    EXPECT_EQ(game.TextOf("txt_hint"), "3");
    EXPECT_THAT(game.Pivot(kHut).LocalRotation(), IsTurnedLike(kNoRotation));
    game.Leave();
  }

  // Nor does a restart that the player has walked away from reach the next visit.
  game.Open();
  // Leaves at once after asking for a new game, without waiting for it, so the next visit must
  // still find the wall in place.
  game.StartOver();
  game.Leave();
  game.Open();
  EXPECT_EQ(game.Progress(), "1/4");
}

TEST(LayerSaving, AStoredGameThatDoesNotFitGivesWayToANewOneAndKeepsItsFlags) {
  // Each row spoils one detail of a record that is otherwise valid, so the refusal can be put down
  // to that detail. In "a turn that never fits", for instance, the wall gets 45 although 0 is the
  // one turn it is marked with.
  const std::pair<const char*, void (*)(Status&)> misfits[] = {
      {"a layer too few", [](Status& s) { s.processStatus.pop_back(); }},
      {"a layer too many", [](Status& s) { s.rotationParts.emplace_back("0"); }},
      {"a part twice", [](Status& s) { s.shuffleIndexsParts[kYard] = "0:1:1:3"; }},
      {"a part too few", [](Status& s) { s.shuffleIndexsParts[kHut] = "0:1:2"; }},
      {"a step out of range", [](Status& s) { s.processStatus[kYard] = "4"; }},
      {"a turn too few", [](Status& s) { s.rotationParts[kYard] = "0:0:0"; }},
      {"no number", [](Status& s) { s.rotationParts[kHut] = "0:0:x:0"; }},
      {"a turn that never fits", [](Status& s) { s.rotationParts[kHut] = "45:0:0:0"; }},
      {"an unfinished layer placed", [](Status& s) { s.processStatus[kYard] = "3"; }},
  };
  ToyGame game;
  for (const auto& [name, spoil] : misfits) {
    SCOPED_TRACE(name);
    // The same record serves all rows, so every field that a row may spoil is written anew before
    // `spoil` runs.
    Status& status = game.Status();
    status.isUnlock = status.isFirstComplete = true;
    status.shuffleIndexsParts = {"0:1:2:3", "0:1:2:3"};
    status.rotationParts = {"0:0:90:90", "0:90:0:0"};
    status.processStatus = {"0", "0"};
    spoil(status);

    // Collects lines for this row alone and has to exist before the model is opened, since the
    // message comes during the opening.
    LoggedLines log;
    game.Open();
    EXPECT_THAT(log.lines, Contains(HasSubstr("can't be restored")));
    EXPECT_EQ(game.Progress(), "0/4");
    // An untouched game isn't stored, so one part is placed to have the new game written over the
    // spoilt one. That part is also the 1 in `countProcess`.
    game.Place("door");
    game.Leave();
    EXPECT_TRUE(status.isUnlock && status.isFirstComplete);
    EXPECT_EQ(status.countProcess, 1);
  }
}

TEST(LayerVictory, TheBonusButtonNamesWhatItsVideoAddsAndAReplayPaysOnlyForOne) {
  ToyGame game;
  game.Open();
  game.player.PlayToVictory();
  game.Wait(1);
  const int reward = std::stoi(game.TextOf("reward")), bonus = std::stoi(game.TextOf("txt_bonusreward"));
  // The button names the factor on the whole sum: with a reward of 50 and a bonus of 100 the video
  // brings 150 in total, which is "x3".
  EXPECT_EQ(game.TextOf("txt_x_reward"), fmt::format("x{}", 1 + bonus / reward));
  game.Tap("bt_x2Gold");
  game.CloseAdvert();
  // The game starts with 1000 in gold, and the reward and the bonus are both added to it.
  const int gold = 1000 + reward + bonus;
  EXPECT_EQ(game.Stored<int>("gold"), gold);

  game.Tap("bt_replay");
  // A replay starts from nothing, so all 8 parts are placed again, but the reward is 0 and the
  // gold stays as it was until a video is watched.
  EXPECT_EQ(game.player.PlayToVictory(), 8);
  EXPECT_EQ(game.TextOf("reward"), "0");
  EXPECT_EQ(game.Stored<int>("gold"), gold);
  const int offer = std::stoi(game.TextOf("txt_freeGold"));
  EXPECT_TRUE(offer >= 80 && offer < 100) << offer;
  game.Tap("bt_watchfreeGold");
  game.CloseAdvert();
  EXPECT_EQ(game.Stored<int>("gold"), gold + offer);
  EXPECT_EQ(Variables().cntWinLevel, 2);
}

TEST(LayerVictory, AFinishedModelOpensWholeIntoItsOrbitAndIsNotStoredAgain) {
  // The expected messages are in English although the language is Japanese, so these two texts are
  // not translated.
  ToyGame game(WithToy({.language = "Japanese", .adverts = Adverts::None}));
  game.Open();
  game.player.PlayToVictory();
  game.Tap("bt_x2Gold");
  EXPECT_EQ(game.TextOf("txt_content"), "Video Not Available");
  const std::string stored = game.StoredStatus();
  const int gold = game.Stored<int>("gold");

  game.Restart();
  game.Open();
  // The Hut has its base and four parts, the Yard its base, tree, pebble and flag: 5 and 4 make 9,
  // with the Hut's meshes counted once.
  EXPECT_EQ(game.Container().AllBelow<MeshRenderer>().size(), 9);
  for (const char* part : {"tree", "pebble", "flag", "Hut"}) {
    EXPECT_THAT(game.Part(part).LocalRotation(), IsTurnedLike(kNoRotation)) << part;
  }
  // The pivot has already turned by more than a degree, which shows that the spin of the finished
  // model is running.
  EXPECT_GT(AngleBetween(game.Pivot(kYard).LocalRotation(), kNoRotation), 1);
  EXPECT_FALSE(game.IsVisible("reward"));
  EXPECT_FALSE(game.CanTap("bt_pause"));
  game.Tap("bt_download");
  EXPECT_EQ(game.TextOf("txt_content"), "Save Image Successful!");
  EXPECT_EQ(game.GetDevice().sharing.saved.at(0).fileName, std::string(kToyKey) + ".PNG");

  game.Tap("bt_next");
  EXPECT_TRUE(game.IsAtHome());
  EXPECT_EQ(game.StoredStatus(), stored);
  EXPECT_EQ(game.Stored<int>("gold"), gold);
  // Opening a model that was already won must not count as another win.
  EXPECT_EQ(Variables().cntWinLevel, 0);
}

LayerModelConfig& LayerOf(Node& model, const char* name) {
  return FindIn<LayerModelConfig>(model, name);
}

// Replaces the part's whole list of requirements, so the roof's wall or the flag's Hut is dropped
// if one of them is given here.
void MakeRequire(Node& model, const char* part, const char* required) {
  FindIn<PartModelConfig>(model, part).partsRequire = {FindIn(model, required)};
}

// Gives the layer a config but neither a fixed nor a movable part.
Node& AddEmptyLayer(Node& model) {
  return FindIn(model, "Layers").AddChild("Sky").Add<LayerModelConfig>().GetNode();
}

TEST(LayerRules, AModelThatBreaksOneLeavesTheGameEmptyAndSaysWhich) {
  // The changes are made to the finished toy, so a row has one cause. Under "never be met" the
  // wall waits for the roof, which waits for the wall; or for the flag, which waits for the Hut
  // and so for the wall again; or the tree waits for a node that is no part.
  const std::pair<const char*, void (*)(Node&)> faults[] = {
      {"no node \"Layers\"", [](Node& m) { FindIn(m, "Layers").SetName("Stack"); }},
      {"too many layers",
       [](Node& m) {
         // These layers lack movable parts as well, but the message about their number has to be
         // among the lines logged.
         for (int i = 0; i < 20; ++i) AddEmptyLayer(m);
       }},
      {"no size", [](Node& m) { m.SetLocalScale(kZero); }},
      {"a scale of its own", [](Node& m) { FindIn(m, "Hut").SetLocalScale(kZero); }},
      {"no LayerModelConfig", [](Node& m) { FindIn(m, "Layers").AddChild("Sky"); }},
      {"no movable part", [](Node& m) { AddEmptyLayer(m); }},
      {"no fixed part", [](Node& m) { LayerOf(m, "Hut").fixedPart = {}; }},
      {"no fixed part", [](Node& m) { LayerOf(m, "Hut").fixedPart = FindIn(m, "tree"); }},
      {"no PartModelConfig", [](Node& m) { FindIn(m, "Hut").AddChild("shelf"); }},
      {"holds a layer", [](Node& m) { FindIn(m, "tree").Add<LayerModelConfig>(); }},
      {"no earlier layer", [](Node& m) { LayerOf(m, "Hut").layerConnect = {FindIn(m, "Hut")}; }},
      {"no earlier layer", [](Node& m) { LayerOf(m, "Hut").layerConnect = {FindIn(m, "Yard")}; }},
      {"no earlier layer", [](Node& m) { LayerOf(m, "Yard").layerConnect = {m}; }},
      {"no earlier layer", [](Node& m) { LayerOf(m, "Yard").layerConnect.emplace_back(); }},
      {"Hut is connected 0 times", [](Node& m) { LayerOf(m, "Yard").layerConnect.clear(); }},
      {"Hut is connected 2 times",
       [](Node& m) { LayerOf(m, "Yard").layerConnect.emplace_back(FindIn(m, "Hut")); }},
      {"no quarter turn",
       [](Node& m) {
         // The first turn, 0, is sound; 30 is not a multiple of 90, so the later entries of the
         // list have to be checked too.
         FindIn<PartModelConfig>(m, "door").markRotation = {0, 30};
       }},
      {"never be met", [](Node& m) { MakeRequire(m, "wall", "roof"); }},
      {"never be met", [](Node& m) { MakeRequire(m, "wall", "flag"); }},
      {"never be met", [](Node& m) { MakeRequire(m, "tree", "Layers"); }},
  };
  for (const auto& [rule, spoil] : faults) {
    SCOPED_TRACE(rule);
    ToyGame game(WithToy({}, spoil));
    // Saves a record before the model is opened, so that a refused model can be shown to leave it
    // as it was.
    game.Status().isFirstComplete = true;
    FindModel(kToyKey).SaveStatusModel();
    const std::string stored = game.StoredStatus();

    LoggedLines log;
    // Open would wait for a game that can be played, which a refused model doesn't become, so the
    // model is opened without that wait.
    game.OpenModel(kToyKey);
    game.Wait(1);
    EXPECT_THAT(log.lines, Contains(HasSubstr(rule)));
    game.Tap("bt_hint");
    game.Leave();
    EXPECT_TRUE(game.IsAtHome());
    EXPECT_EQ(game.StoredStatus(), stored);
  }
}

TEST(LayerRules, OddButSoundModelsCanBeFinished) {
  // The number is how many parts PlayToVictory has to place. It is 4 in the last row, because the
  // Yard is moved out of "Layers" and the Hut's parts are all that remains.
  const std::pair<int, void (*)(Node&)> models[] = {
      // The flag waits for the main layer, which nothing connects: that is no wait.
      {8, [](Node& m) { MakeRequire(m, "flag", "Yard"); }},
      // An empty entry ends a list of requirements.
      {8,
       [](Node& m) {
         // If the list were read past its empty entry, the wall and the roof would wait for each
         // other and the model could not be finished.
         FindIn<PartModelConfig>(m, "wall").partsRequire = {{}, FindIn(m, "roof")};
       }},
      {8, [](Node& m) { MakeRequire(m, "tree", "Yard base"); }},
      {8, [](Node& m) { MakeRequire(m, "Hut", "wall"); }},
      {8, [](Node& m) { m.SetLocalScale(Vec3(0.7f)); }},
      {8, [](Node& m) { FindIn<MeshRenderer>(m, "pebble").mesh = nullptr; }},
      {4, [](Node& m) { FindIn(m, "Yard").SetParent(&m); }},
  };
  for (const auto& [parts, change] : models) {
    ToyGame game(WithToy({}, change));
    game.Open();
    EXPECT_EQ(game.player.PlayToVictory(), parts);
  }
}

}  // namespace
}  // namespace kitbloom
