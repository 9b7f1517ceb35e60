// The hint, the button that places its part, and the undo.
#include <gtest/gtest.h>

#include "core/game_events.h"
#include "toy_game.h"

namespace kitbloom {
namespace {

// Plays a toy whose hut has four parts, starting with three hints. A hint costs one when it is
// shown and a refused tap costs none, so the stored count tells the two apart.
class LayerHint : public testing::Test {
 protected:
  LayerHint() { game.Open(); }

  int Hints() const { return game.Stored<int>("hint"); }
  /// Taps the hint button, and gives the toast that it brings.
  std::string Refusal() {
    // The toast is read straight after the tap; the wait then keeps it apart from the toast of a
    // following call.
    game.Tap("bt_hint");
    std::string toast = game.TextOf("txt_content");
    game.Wait(1.1f);
    return toast;
  }
  /// The fixed part, the placed ones and a ghost.
  std::size_t MeshesOnStage(int layer) const { return game.Pivot(layer).AllBelow<MeshRenderer>().size(); }

  ToyGame game;
};

TEST_F(LayerHint, ShowsAGhostAndTurnsTheLayerUntilAPartIsPlaced) {
  for (const char* part : {"wall", "roof", "beam"}) game.Place(part);
  game.player.Turn(2);
  game.Tap("bt_hint");
  EXPECT_EQ(game.TextOf("txt_hint"), "2");
  // The fixed part, three placed ones and the ghost. Once the door is placed it is 5 again, with
  // the door in the ghost's stead.
  EXPECT_EQ(MeshesOnStage(kHut), 5);
  EXPECT_EQ(Refusal(), "Hint is showing!");

  EXPECT_TRUE(game.DropAtHome("door"));
  game.Wait(6);
  EXPECT_EQ(MeshesOnStage(kHut), 5);
  EXPECT_EQ(game.Part("door").FindBelow<MeshRenderer>()->materials[0], Material{});
  EXPECT_FALSE(game.IsVisible("bt_autoassemble"));
  EXPECT_EQ(Refusal(), "Group is completed!");
  EXPECT_EQ(Hints(), 2);
}

TEST_F(LayerHint, EndsWhenAnotherPartOfItsLayerIsPlaced) {
  game.Tap("bt_hint");
  // The game picks the part, so the test asks which one it is, and does so before placing another
  // ends the hint.
  Node& hinted = game.player.Part({kHut, game.player.Layer(kHut).indexPartShowingHint});
  const char* other = hinted.Name() == "wall" ? "door" : "wall";
  game.Place(other);
  game.Wait(6);
  EXPECT_EQ(MeshesOnStage(kHut), 2);
  EXPECT_EQ(hinted.FindBelow<MeshRenderer>()->materials[0], Material{});
  EXPECT_FALSE(game.IsVisible("bt_autoassemble"));
  game.Tap("bt_hint");
  // Three hints less two. Had the first still been showing, the second tap would have been refused
  // and cost nothing.
  EXPECT_EQ(Hints(), 1);
}

TEST_F(LayerHint, OffersToPlaceItsPartAfterFiveSecondsOfPlay) {
  game.Tap("bt_hint");
  game.Wait(4.5f);
  game.Tap("bt_pause");
  game.Wait(2);
  game.Tap("bt_resume");
  // 6.5 seconds have passed, but only 4.5 of them in play. One more makes 5.5, past the five that
  // the button takes.
  EXPECT_FALSE(game.IsVisible("bt_autoassemble"));
  game.Wait(1);
  game.Tap("bt_autoassemble");
  EXPECT_EQ(game.Progress(), "1/4");
  EXPECT_FALSE(game.IsVisible("bt_autoassemble"));

  // The first undo only ends the hint.
  game.Tap("bt_hint");
  game.Tap("bt_undo");
  EXPECT_EQ(game.Progress(), "1/4");
  EXPECT_EQ(MeshesOnStage(kHut), 2);
  game.Tap("bt_undo");
  EXPECT_EQ(game.Progress(), "0/4");
}

TEST(LayerHintInALongList, BringsItsPartIntoView) {
  // Parts four times as wide make the list too long to show whole, so a hinted part can lie out of
  // view.
  const auto widenTheHut = [](Node& model) {
    for (Node* part : model.FindDescendant("Hut")->Children()) part->SetLocalScale({4, 1, 1});
  };
  ToyGame game(WithToy({}, widenTheHut));
  game.Open();
  for (int hint = 0; hint < 3; ++hint) {
    // Each round starts from the same place in the list, whichever part the last hint scrolled to.
    game.ScrollIntoView(*game.Part("roof").Parent());
    game.Tap("bt_hint");
    game.Settle();
    const LayerPlayer::Move hinted{kHut, game.player.Layer(kHut).indexPartShowingHint};
    EXPECT_TRUE(game.IsVisible(game.player.Part(hinted)));
    game.StartOver();
    game.player.WaitUntilReady();
  }
}

TEST_F(LayerHint, NeverPicksAPartThatHasToWait) {
  for (const char* part : {"tree", "pebble"}) game.Place(part);
  // The Hut is itself a part, but it has to wait for its own four, and none of them is placed.
  EXPECT_EQ(Refusal(), "Please complete other group!");
  EXPECT_EQ(Hints(), 3);
}

TEST_F(LayerHint, FindsALayersCopyThatHasComeBackToItsSlot) {
  for (const char* part : {"wall", "roof", "door", "beam", "tree", "pebble", "Hut"}) game.Place(part);
  // The undo takes back the Hut, the part placed last, so it is the one left for the hint to find.
  game.Tap("bt_undo");
  game.Tap("bt_hint");
  game.Wait(5.5f);
  game.Tap("bt_autoassemble");
  EXPECT_EQ(game.Part("Hut").Tag(), "PartCorrect");
}

TEST_F(LayerHint, EndsWithItsGame) {
  const std::function<void()> endings[] = {[&] { game.StartOver(); },
                                           [&] {
                                             game.Leave();
                                             game.Open();
                                           }};
  for (const auto& end : endings) {
    game.Tap("bt_hint");
    end();
    game.Wait(6);
    EXPECT_FALSE(game.IsVisible("bt_autoassemble"));
    // Raises the button's event without the button: even then the ended hint must place nothing in
    // the new game.
    Events().onAutoAssembleV2(kHut);
    EXPECT_EQ(game.Progress(), "0/4");
  }
}

}  // namespace
}  // namespace kitbloom
