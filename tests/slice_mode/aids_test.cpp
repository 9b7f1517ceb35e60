/*
 * Plays the slicing game through its buttons to check the helps a player can call on: the hint
 * with its ghost and later offer to assemble, the preview, and easy mode. The fixture opens a game
 * in its constructor, so each test starts in play, and SliceAidsWithoutVideos opens the same game
 * with adverts switched off. The blocks within a test build on each other, because each goes on
 * from the placed parts, spent hints and switched aids that the one before it left.
 */
#include "core/game_events.h"
#include "support/slice_game.h"

namespace kitbloom {
namespace {

class SliceAids : public testing::Test, protected SliceGame {
 protected:
  explicit SliceAids(const GameOptions& options = {}) : SliceGame(options) { Open(); }

  /// Returns the hinted slot.
  int Hint() {
    // The slot is read from the list's view, so this relies on the tap having brought the hinted
    // part there.
    Tap("bt_hint");
    return Screen().GetCurrentPartInView();
  }
  static bool Blinks(int slot) {
    return Logic().PartIn(slot).FindBelow<MeshRenderer>()->materials[0].shader != Shader::Lit;
  }
  static int Ghosts() {
    return static_cast<int>(
        std::ranges::count(Logic().pointContainHorizontal->Children(), "ghost", &Node::Name));
  }
};

TEST_F(SliceAids, AHintTurnsItsPartToFitAndAfterFiveSecondsOfPlayOffersToPlaceIt) {
  Turn(kLeftward);
  const int slot = Hint();
  EXPECT_EQ(TextOf("txt_hint"), "2");
  EXPECT_THAT(Logic().PartIn(slot).Rotation(), IsTurnedLike(ModelRotation()));
  EXPECT_THAT(Get("ghost").Position(), IsNear(Logic().HomeOf(slot).Position()));

  // Six seconds pass in the pause and 4.5 in play. If paused time counted, the offer would already
  // show; the further second brings play time to 5.5.
  Tap("bt_pause");
  Wait(6);
  Tap("bt_resume");
  Wait(4.5f);
  EXPECT_FALSE(IsVisible("bt_autoassemble"));
  Wait(1);
  Tap("bt_autoassemble");
  player.WaitForTurn();
  EXPECT_TRUE(IsAtItsHome(slot));
  EXPECT_FALSE(Blinks(slot));
  EXPECT_EQ(Ghosts(), 0);
  EXPECT_FALSE(IsVisible("bt_autoassemble"));
}

TEST_F(SliceAids, AHintEndsWithTheNextHintAPlacedPartOrItsGame) {
  const int first = Hint();
  // Scrolling to the list's far end gives the second hint another part to pick. With the same
  // part, the two blink checks below would contradict each other.
  ScrollIntoView(Screen().List().Slot(Logic().MaxPartSlice() - 1).GetNode());
  const int second = Hint();
  ASSERT_NE(second, first);
  EXPECT_FALSE(Blinks(first));
  EXPECT_TRUE(Blinks(second));
  EXPECT_EQ(Ghosts(), 1);

  // The part placed belongs to the first hint, not to the one now running, so a hint ends even
  // when another part goes home.
  player.Place(first);
  Wait(6);
  EXPECT_FALSE(IsVisible("bt_autoassemble"));

  Hint();
  StartOver();
  Wait(6);
  EXPECT_FALSE(IsVisible("bt_autoassemble"));
  EXPECT_EQ(Ghosts(), 0);
  // Raising the event directly goes round the hidden button and shows that no hint survived the
  // restart.
  Events().onAutoAssemble();
  EXPECT_EQ(Placed(), 0);

  Tap("bt_hint");
  EXPECT_EQ(Ghosts(), 0) << "all three are spent";
  EXPECT_TRUE(WaitUntil([&] { return CanTap("bt_watch"); }));
}

TEST_F(SliceAids, TheFreePreviewEndsOnceAndOneThatWasPaidForStays) {
  PlaceParts(Model().baseInfo.maxPartHidePreview - 1);
  EXPECT_TRUE(ShowsPreview());
  EXPECT_FALSE(IsVisible("bt_view/img_ads"));
  PlaceParts(1);
  EXPECT_FALSE(ShowsPreview());
  EXPECT_TRUE(IsVisible("bt_view/img_ads"));

  Tap("bt_view");
  CloseAdvert(false);
  EXPECT_FALSE(ShowsPreview());
  Tap("bt_view");
  CloseAdvert();
  // Undoing and placing again crosses the part limit a second time, which must not end a preview
  // that an advert paid for.
  Tap("bt_undo");
  PlaceParts(1);
  EXPECT_TRUE(ShowsPreview());
  EXPECT_FALSE(IsVisible("bt_view/img_ads"));
  Tap("bt_view");
  EXPECT_FALSE(ShowsPreview());
  EXPECT_TRUE(IsVisible("bt_view/off"));
}

class SliceAidsWithoutVideos : public SliceAids {
 protected:
  SliceAidsWithoutVideos() : SliceAids({.adverts = Adverts::None}) {}
};

TEST_F(SliceAidsWithoutVideos, AreSoldForGoldAndLastForTheVisit) {
  PlaceParts(Model().baseInfo.maxPartHidePreview);
  Tap("bt_view");
  TapSoon("bt_buy");
  EXPECT_TRUE(ShowsPreview());
  EXPECT_EQ(Stored<int>("gold"), 900);
  Tap("bt_easymode");
  TapSoon("bt_buy");
  EXPECT_EQ(Stored<int>("gold"), 600);

  Turn(kLeftward);
  for (int slot : Logic().LooseSlots())
    EXPECT_THAT(Logic().PartIn(slot).Rotation(), IsTurnedLike(ModelRotation()));
  Tap("bt_easymode");
  Turn(kLeftward);
  EXPECT_NEAR(AngleBetween(Logic().PartIn(Logic().LooseSlots()[0]).Rotation(), ModelRotation()), 90, 0.1f);

  StartOver();
  PlaceParts(Model().baseInfo.maxPartHidePreview);
  EXPECT_TRUE(ShowsPreview()) << "the next game's free preview took the bought one away";
  EXPECT_FALSE(IsVisible("bt_view/img_ads"));

  // Easy mode goes back on before leaving, so finding it off and for sale afterwards is due to the
  // leaving and not to the earlier tap.
  Tap("bt_easymode");
  Leave();
  Open();
  EXPECT_FALSE(ShowsPreview());
  for (const char* shown : {"bt_view/img_ads", "bt_easymode/img_ads", "bt_easymode/off"}) {
    EXPECT_TRUE(IsVisible(shown)) << shown;
  }
}

}  // namespace
}  // namespace kitbloom
