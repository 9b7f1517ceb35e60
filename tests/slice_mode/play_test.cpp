/*
 * Plays slicing games by finger, dragging parts home, tapping slots to turn them and swiping the
 * model, and checks where the parts end up and what the screen shows. The SlicePlay fixture opens
 * a game for each of its tests, while the tests after it create their own because they need
 * banners or handle the screen before play. Turns take time, so a test waits for them before it
 * judges a pose, except where overlapping moves are the point.
 */
#include <functional>

#include "core/screens/popup_mgr.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "player/home_player.h"
#include "support/slice_game.h"

namespace kitbloom {
namespace {

class SlicePlay : public testing::Test, protected SliceGame {
 protected:
  SlicePlay() { Open(); }

  void BuyEasyMode() {
    Tap("bt_easymode");
    CloseAdvert();
  }
  Vec2 OnScreen(Vec3 scenePoint) const { return GetWorld().GetCamera().SceneToScreen(scenePoint); }

  /// Every loose part rests in its slot, a whole number of taps from fitting, and every other is at home.
  void ExpectWinnable() {
    const std::vector<int> loose = Logic().LooseSlots();
    for (int slot = 0; slot < Logic().MaxPartSlice(); ++slot) {
      const Node& part = Logic().PartIn(slot);
      if (std::ranges::count(loose, slot) == 0) {
        EXPECT_TRUE(IsAtItsHome(slot)) << "slot " << slot;
        continue;
      }
      // Undoing the model's rotation leaves only the part's own turn. With the up axes equal, that
      // turn is a pure yaw, and rounding takes 89.999 to 90 before the remainder is checked.
      const Vec3 turn = ToEuler(Inverse(ModelRotation()) * part.Rotation());
      EXPECT_THAT(part.Up(), IsNear(ModelRotation() * kUp)) << "slot " << slot;
      EXPECT_EQ(RoundToInt(turn.y) % 90, 0) << "slot " << slot;
      EXPECT_THAT(Vec2(part.Position()), IsNear(Vec2(Screen().List().Slot(slot).GetNode().Position())));
    }
  }
};

TEST_F(SlicePlay, APartStaysOnlyOnItsOwnHomeAndUnturned) {
  // A miss of 0.2 is refused, while the drag near the end, off by 0.1 both ways or about 0.14 in
  // all, still snaps home.
  player.DragHome(0, {0.2f, 0});
  player.DragHome(0, Logic().HomeOf(1).Position() - Logic().HomeOf(0).Position());
  // Each round taps twice but turns once, leaving the part at 90, 180 and 270 degrees, where it is
  // refused. If the second taps counted, it would stand at 360 after two rounds and be placed too
  // early.
  for (int taps = 0; taps < 3; ++taps) {
    player.TapSlot(0);
    player.TapSlot(0);
    player.WaitForTurn();
    player.DragHome(0);
  }
  EXPECT_EQ(Placed(), 0);

  player.TapSlot(0);
  player.WaitForTurn();
  player.DragHome(0, {0.1f, 0.1f});
  player.WaitForTurn();
  EXPECT_TRUE(IsAtItsHome(0)) << "four turns, each second tap ignored";
  EXPECT_FALSE(IsVisible(Screen().List().Slot(0).GetNode()));
  EXPECT_EQ(TextOf("txt_process"), "1/" + std::to_string(Logic().MaxPartSlice()));
}

TEST_F(SlicePlay, ASwipeOverTheModelTurnsItOneStepWithinThePitchMarks) {
  struct Case {
    Vec2 swipe;
    float pitch, yaw;
  };
  // Each row starts from the pose the row before it left. The longer side of a swipe decides: (-1,
  // 0.8) yaws and (0.8, 1) pitches, while (0.45, 0.45) does nothing. Pitch moves by 45 between -70
  // and 20 and stays put at either end.
  const Case cases[] = {{{0.45f, 0.45f}, -25, 0}, {{2, 0}, -25, 270},  {{-1, 0.8f}, -25, 0},
                        {{0.8f, 1}, 20, 0},       {kUpward, 20, 0},    {kDownward, -25, 0},
                        {kDownward, -70, 0},      {kDownward, -70, 0}, {kLeftward, -70, 90}};
  for (const Case& c : cases) {
    Turn(c.swipe);
    EXPECT_THAT(ModelRotation(), IsTurnedLike(AngleAxis(c.pitch, kRight) * AngleAxis(c.yaw, kUp)))
        << testing::PrintToString(c.swipe);
  }

  const Quat before = ModelRotation();
  Tap("bt_pause");
  Turn(kLeftward);
  EXPECT_THAT(ModelRotation(), IsTurnedLike(before));
}

TEST_F(SlicePlay, APressOnTheListScrollsItSidewaysAndPullsAPartOutUpwards) {
  const Node& part = Logic().PartIn(1);
  const Node& slot = *part.Parent();
  const Quat view = ModelRotation();
  const float left = slot.Position().x;
  Drag(OnScreen({1, -2.3f, 0}), OnScreen({-1, -2.3f, 0}), 0.4f);
  EXPECT_NEAR(slot.Position().x, left - 2, 0.3f);
  EXPECT_EQ(part.Parent(), &slot);

  // The sideways drag has moved the list, so the slot must be brought back before it can be
  // pressed.
  ScrollIntoView(*part.Parent());
  Press(OnScreen(slot.Position()));
  SlideTo(OnScreen({slot.Position().x, 0, 0}), 0.3f);
  // Taken once the part is out of the list, to show that moving the finger further no longer
  // scrolls it.
  const Vec3 held = slot.Position();
  SlideTo(OnScreen({-2, 1, 0}), 0.3f);
  // The part is held 2 units above the finger, so a finger at (-2, 1) carries it at (-2, 3).
  EXPECT_THAT(Vec2(part.Position()), IsNear(Vec2(-2, 3)));
  EXPECT_THAT(slot.Position(), IsNear(held));

  SlideTo({0, 500}, 0.1f);
  EXPECT_EQ(part.Parent(), &slot) << "the screen's edge ends a drag";
  Release();
  EXPECT_THAT(ModelRotation(), IsTurnedLike(view));
}

TEST_F(SlicePlay, NoFlurryOfMovesDuringTurnsLeavesAPartThatCannotFit) {
  BuyEasyMode();
  // A fixed seed gives the same moves on each run, so a failure can be repeated.
  Random dice(7);
  const auto slotInView = [] { return Screen().GetCurrentPartInView(); };
  const std::vector<std::function<void()>> moves = {
      [&] {
        player.SwipeModel(dice.Pick(std::vector{kLeftward, kRightward}));
      },
      [&] {
        player.SwipeModel(dice.Pick(std::vector{kUpward, kDownward}));
      },
      [&] { TapAt(PositionOf(Screen().List().Slot(slotInView()).GetNode())); },
      [&] { Tap("bt_easymode"); },
      [&] { Tap("bt_undo"); },
      [&] {
        // The count is refilled before each tap; otherwise the hints would run out and later
        // rounds would no longer test them.
        GetDevice().store.Set("hint", 1);
        Tap("bt_hint");
      },
      [&] {
        player.DragHome(slotInView(), {dice.Range(0, 2), 0});
      },
  };
  // Every move meets every other one while that is still under way.
  for (std::size_t pair = 0; pair < moves.size() * moves.size() && !HasFailure(); ++pair) {
    SCOPED_TRACE(pair);
    while (Placed() > 2) Tap("bt_undo");
    // Undo needs a placed part and the drag a loose one, so each round starts with one or two
    // parts placed.
    if (Placed() == 0) PlaceParts(1);
    player.WaitForTurn();
    // The pair number holds both moves. With seven moves, pair 9 gives 9 / 7 = 1 and 9 % 7 = 2: a
    // vertical swipe, then a tap on the slot. There is no wait between them, so the second falls
    // into the first one's turn.
    moves[pair / moves.size()]();
    moves[pair % moves.size()]();
    player.WaitForTurn();
    ExpectWinnable();
  }
  Win();
  EXPECT_TRUE(IsVisible("bt_next"));
}

TEST_F(SlicePlay, APartAssembledDuringItsTurnLandsStraight) {
  Tap("bt_hint");
  // The offer comes after five seconds of play. The tap on the slot then starts a turn, and the
  // assembling is asked for while it still runs.
  Wait(5.5f);
  player.TapSlot(Screen().GetCurrentPartInView());
  Tap("bt_autoassemble");
  player.WaitForTurn();
  EXPECT_EQ(Placed(), 1);
  ExpectWinnable();
}

TEST_F(SlicePlay, TheFinishedModelGrowsAndSpinsUntilTheNextGame) {
  Turn(kDownward);
  Win();
  EXPECT_THAT(Logic().pointContainHorizontal->AllBelow<MeshRenderer>(), testing::SizeIs(1));
  EXPECT_FALSE(ShowsPreview());
  EXPECT_FALSE(CanTap("bt_pause"));
  // The swipe had taken the pitch to -70; winning brings it back to the -25 a game starts with.
  EXPECT_THAT(Logic().pointContainVerticle->Rotation(), IsTurnedLike(AngleAxis(-25, kRight)));
  const Quat before = ModelRotation();
  Wait(1);
  EXPECT_NEAR(AngleBetween(before, ModelRotation()), 40, 1);

  Tap("bt_replay");
  player.WaitUntilReady();
  // The growth is applied to a node that the next game uses again, so it has to be undone.
  EXPECT_THAT(Logic().pointContainVerticle->Scale(), IsNear(kOne));
  for (int slot : Logic().LooseSlots()) {
    EXPECT_THAT(Logic().PartIn(slot).Rotation(), IsTurnedLike(AngleAxis(-25, kRight)));
  }
}

TEST_F(SlicePlay, NewGamesTurnAtMostTwoPartsAndNoneOfTheFirstThree) {
  int turnedInAll = 0;
  for (int games = 0; games < 5; ++games) {
    int turned = 0;
    for (int slot : Logic().LooseSlots()) {
      // Less than one degree off counts as unturned, which leaves room for rounding.
      if (AngleBetween(Logic().PartIn(slot).Rotation(), ModelRotation()) < 1) continue;
      EXPECT_GE(slot, 3);
      ++turned;
    }
    EXPECT_LE(turned, 2);
    turnedInAll += turned;
    StartOver();
  }
  // Without this, the limits above would also hold if no part were ever turned.
  EXPECT_GT(turnedInAll, 0);
}

TEST(SliceReach, EveryPartCanBePlacedAtEveryPitchAndYawAboveABanner) {
  SliceGame game({.adverts = Adverts::All});
  game.Open();
  game.Turn(kUpward);
  for (int view = 0; view < 12; ++view) {
    SCOPED_TRACE(view);
    // Starting at the top pitch, three leftward steps follow each change of pitch, and the first
    // view adds one of its own. So the 12 views cover three pitches with four yaws each.
    game.Turn(view % 4 == 0 && view > 0 ? kDownward : kLeftward);
    for (int slot : game.Logic().LooseSlots()) {
      game.player.Place(slot);
      ASSERT_EQ(game.Placed(), 1) << "slot " << slot;
      // Taking the part back gives each slot its try with no other part placed, and keeps the
      // expected count at 1.
      game.Tap("bt_undo");
      game.player.WaitForTurn();
    }
  }
}

TEST(SliceScreen, TheOneShownForAGameIsTheOneItsPartsGoTo) {
  SliceGame game;
  game.Open();
  game.Leave();
  // Asked for twice before it is put back, the screen comes out in two copies; the one put back last is shown
  // next.
  Node& older = Popups().ShowPopup(PopupName::UIGameplayV1, CanvasType::CanvasGameplay);
  Popups().ShowPopup(PopupName::UIGameplayV1, CanvasType::CanvasGameplay);
  for (int copy = 0; copy < 2; ++copy) Popups().HidePopUp(PopupName::UIGameplayV1);

  game.OpenModel(kRandomModel);
  // An advert may or may not come up here, so it is closed only if one covers the screen.
  if (game.GetDevice().ads.Covering()) game.CloseAdvert();
  game.Wait(1);
  ASSERT_TRUE(older.IsActive());
  EXPECT_EQ(&game.Screen().GetNode(), &older);
  EXPECT_EQ(game.TextOf("txt_process"), "0/" + std::to_string(game.Logic().MaxPartSlice()));
  // If the parts reported to the other copy, the visible count would stay at 0.
  game.PlaceParts(1);
  EXPECT_EQ(game.TextOf("txt_process"), "1/" + std::to_string(game.Logic().MaxPartSlice()));
}

TEST(SliceBanner, TheListMakesRoomForItAndTheHiddenScreenLeavesItAlone) {
  SliceGame game({.adverts = Adverts::All});
  game.Open();
  const FakeAds& ads = game.GetDevice().ads;
  EXPECT_TRUE(ads.IsBannerShown());
  EXPECT_EQ(game.Get("containScrollview").Require<UiRect>().AnchoredPosition().y, 520);
  game.Win();
  EXPECT_FALSE(ads.IsBannerShown());
  game.Tap("bt_next");
  game.CloseAdvert();

  // The text is set to a marker while its screen is hidden, so a write by that screen during the
  // other mode's game would replace it.
  Node& progress = FindIn(game.Screen().GetNode(), "txt_process");
  progress.Require<Text>().SetText("untouched");
  game.OpenModel("cottage");
  game.CloseAdvert();
  game.PauseAndTap("bt_replay");
  game.Wait(1);
  EXPECT_EQ(game.TextOf(progress), "untouched") << "it answered the other mode's restart";

  WinAndComeHome(game);
  game.Open("orange");
  EXPECT_TRUE(game.IsVisible(FindIn(game.Screen().GetNode(), "icon_rotate")))
      << "it answered the other mode's end of game";
}

}  // namespace
}  // namespace kitbloom
