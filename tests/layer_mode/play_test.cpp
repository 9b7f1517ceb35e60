// Dragging, turning and looking, and the lists that the parts lie in.
#include <gtest/gtest.h>

#include "core/ads/ads_mgr.h"
#include "core/game_events.h"
#include "core/text/ultils_funtion.h"
#include "engine/ui/ui_rect.h"
#include "toy_game.h"

namespace kitbloom {
namespace {

// Opens the toy in the constructor, so a test begins on a fresh game with the Hut shown and no
// part placed. Parts are addressed by the names that BuildToy gives them.
class LayerPlay : public testing::Test {
 protected:
  LayerPlay() { game.Open(); }

  Shader ShaderOf(const std::string& part) {
    return game.Part(part).FindBelow<MeshRenderer>()->materials[0].shader;
  }
  /// In canvas units.
  float HeightOf(const std::string& part) {
    return UltilsFuntion::CalculateBoundGroupModel(game.Part(part)).Extent().y / kCanvasScale;
  }

  ToyGame game;
  LayerPlayer& player = game.player;
};

TEST_F(LayerPlay, APartStaysOnlyAtItsHomeAndOnWhatItRestsOn) {
  // The roof requires the wall, so for now it goes back to the list although it is let go at the
  // right place.
  EXPECT_FALSE(game.DropAtHome("roof"));

  game.HoldAtHome("wall");
  // The miss is 25 units to the side times the container's scale, which keeps it the same share of
  // the model however large the layer is drawn.
  game.SlideTo(player.AimFor(game.MoveOf("wall")) + Vec2(25, 0) * game.Container().Scale().x, 0.1f);
  game.Release();
  game.Settle();
  EXPECT_EQ(game.Progress(), "0/4");

  EXPECT_TRUE(game.DropAtHome("wall"));
  EXPECT_TRUE(game.DropAtHome("roof"));
  EXPECT_EQ(game.Progress(), "2/4");
  EXPECT_THAT(game.Part("roof").LocalPosition(), IsNear(Vec3(0, 0.5f, 0)));
  EXPECT_THAT(game.Part("roof").Scale(), IsNear(game.Container().Scale()));
}

TEST_F(LayerPlay, APartFitsOnlyAtTheTurnsThatSuitIt) {
  // The index into `fits` is the number of quarter turns made so far. The door is marked with 90
  // and fits at index 1; the beam is marked with 90 too but flips, so it fits at 1 and 3.
  const struct {
    const char* part;
    bool fits[4];
  } cases[] = {{"wall", {true, false, false, false}},
               {"door", {false, true, false, false}},
               {"beam", {false, true, false, true}},
               {"pebble", {true, true, true, true}}};
  for (const auto& [part, fits] : cases) {
    // Read before the layer turns, because a part lying in the list has to keep this rotation in
    // the scene while the layer turns through all four positions.
    const Quat inSlot = game.Part(part).Rotation();
    for (bool expected : fits) {
      EXPECT_EQ(game.DropAtHome(part), expected) << part;
      // Takes back a part that stayed, so the next try starts from the list again. After a refused
      // drop there is nothing placed to take back.
      game.Tap("bt_undo");
      game.Settle();
      EXPECT_THAT(game.Part(part).Rotation(), IsTurnedLike(inSlot)) << part;
      // Four turns of 90 bring the layer round to where it began, so the next part starts at index
      // 0 again.
      player.Turn(1);
    }
  }
}

TEST_F(LayerPlay, APartTakenWhileTheLayerStillTurnsFitsAllTheSame) {
  // The slot is fetched while the door still lies in it; once the door is picked up its parent is
  // another node.
  Node& slot = *game.Part("door").Parent();
  game.ScrollIntoView(slot);
  // A swipe of 60 to the left is enough for one step, which brings the layer to the door's 90. The
  // press follows at once, while that step is still under way.
  game.Swipe(game.ModelCenter(), game.ModelCenter() - Vec2(60, 0), 0.02f);
  game.Press(game.PositionOf(slot));
  game.Wait(0.5f);
  EXPECT_THAT(game.Part("door").LocalRotation(), IsTurnedLike(kNoRotation));
}

TEST_F(LayerPlay, APartHeldAtItsPlaceLightsUpAfterAnUnbrokenSecond) {
  const Vec2 home = player.AimFor(game.MoveOf("wall"));
  game.HoldAtHome("wall");
  game.Wait(0.9f);
  // Leaving the place has to restart the count: 0.9 and 0.9 seconds make 1.8 in total, yet the
  // part is still unlit. The further 0.2 makes 1.1 seconds without a break.
  game.MoveTo(home + Vec2(40, 0));
  game.MoveTo(home);
  game.Wait(0.9f);
  EXPECT_EQ(ShaderOf("wall"), Shader::Lit);
  game.Wait(0.2f);
  EXPECT_EQ(ShaderOf("wall"), Shader::LitTransparent);
  game.Release();
  game.Settle();
  // AddPart gives each part one default material, so this shows that the highlight is gone without
  // a trace.
  EXPECT_EQ(game.Part("wall").FindBelow<MeshRenderer>()->materials[0], Material{});
}

TEST_F(LayerPlay, ALayersCopyIsLockedUntilTheLayerIsComplete) {
  player.SelectLayer(kYard);
  // The Hut is a layer of its own and also a part of the Yard. As long as its own parts are
  // missing it can't even be picked up.
  EXPECT_THROW(player.PickUp(game.MoveOf("Hut")), std::runtime_error);
  EXPECT_EQ(ShaderOf("Hut"), Shader::Flat);
  EXPECT_EQ(game.TextOf("textMeshLayerPrefab"), "Hut");
  EXPECT_FALSE(game.IsVisible("go_complete"));

  for (const char* part : {"wall", "roof", "door", "beam"}) game.Place(part);
  // Undo must not reopen a finished layer, so the count stays at 4/4.
  game.Tap("bt_undo");
  game.Settle();
  EXPECT_EQ(game.Progress(), "4/4");
  EXPECT_TRUE(game.IsVisible("go_complete"));

  // The flag requires the Hut. Completing the Hut's layer is not enough; its copy has to be placed
  // in the Yard first.
  EXPECT_FALSE(game.DropAtHome("flag"));
  EXPECT_FALSE(game.Get("textMeshLayerPrefab").IsActive());
  EXPECT_TRUE(game.DropAtHome("Hut"));
  EXPECT_EQ(ShaderOf("Hut"), Shader::Lit);
  EXPECT_THAT(game.Part("Hut").LocalPosition(), IsNear(Vec3(0.6f, 0.2f, 0.3f)));
  EXPECT_TRUE(game.DropAtHome("flag"));
}

TEST_F(LayerPlay, PartsAreSizedForTheirSlotsAndKeepThatSize) {
  // In the model the tree is 3.4 high and the pebble 0.1, a ratio of 34, while in the list they
  // measure 500 and 90. The sizes there don't follow the model's proportions.
  EXPECT_NEAR(HeightOf("tree"), 500, 0.1);
  EXPECT_NEAR(HeightOf("pebble"), 90, 0.1);
  const float flag = HeightOf("flag");

  player.SelectLayer(kYard);
  game.Pinch(game.ModelCenter(), 300, 150);
  // Makes sure that the layer really has shrunk, since otherwise the unchanged height of the flag
  // below would prove nothing.
  ASSERT_LT(game.Container().LocalScale().x, 0.7f);
  EXPECT_FALSE(game.DropAtHome("flag"));
  EXPECT_NEAR(HeightOf("flag"), flag, 0.1);

  for (const char* part : {"tree", "pebble"}) game.Place(part);
  game.Tap("bt_undo");
  game.Tap("bt_undo");
  game.Settle();
  EXPECT_NEAR(HeightOf("tree"), 500, 0.1);
  EXPECT_NEAR(HeightOf("pebble"), 90, 0.1);
  for (const char* part : {"tree", "pebble", "flag", "Hut"}) {
    EXPECT_THAT(game.Part(part).LocalPosition(), IsNear(Vec3(0, 0, -500))) << part;
  }
}

TEST_F(LayerPlay, ADragEndsAtTheScreensBorder) {
  game.HoldAtHome("wall");
  // There is no release here: reaching x = 0 is enough to put the part back under its slot's
  // "containPart".
  game.SlideTo({0, 500}, 0.1f);
  EXPECT_EQ(game.Part("wall").Parent()->Name(), "containPart");
}

TEST_F(LayerPlay, EachSwipeOverTheModelTurnsTheShownLayerOneStep) {
  const Vec2 center = game.ModelCenter();
  // `yaw` is the total after the swipe, so the order of the rows matters: 0 less 90 gives 270, the
  // swipe back gives 0, the upward one 90. The last three rows leave it at 90, being too short, a
  // tap on the list, and a drag that begins on a button.
  const struct {
    Vec2 from, travel;
    float yaw;
  } swipes[] = {{center, {200, 0}, 270},  {center, {-200, 0}, 0},
                {center, {0, 100}, 90},   {center, {-40, 0}, 90},
                {{270, 150}, {0, 0}, 90}, {game.PositionOf("bt_undo"), {200, 100}, 90}};
  for (const auto& [from, travel, yaw] : swipes) {
    game.Drag(from, from + travel);
    EXPECT_THAT(game.Pivot(kHut).LocalRotation(), IsTurnedLike(AngleAxis(yaw, kUp)));
  }
  EXPECT_THAT(game.Pivot(kYard).LocalRotation(), IsTurnedLike(kNoRotation));
}

TEST_F(LayerPlay, AReleaseOverTheListOrInAPinchLeavesNoTurnArmed) {
  game.Press(game.ModelCenter());
  game.MoveTo({270, 150});
  game.Release();
  // The wall fits at the unturned layer alone, so a turn left over from the press before would
  // make this drop fail.
  EXPECT_TRUE(game.DropAtHome("wall"));

  game.Press(game.ModelCenter());
  game.Press(game.ModelCenter() + Vec2(100, 0), 1);
  game.Release();
  game.Release(1);
  EXPECT_TRUE(game.DropAtHome("roof"));
}

TEST_F(LayerPlay, ASmallLayerIsBroughtCloseAndANewGameIsBuiltAtTheScenesScale) {
  const Vec3 close = game.Container().Scale();
  EXPECT_GT(close.x, 1.5f);
  const float wall = HeightOf("wall");

  game.StartOver();
  player.WaitUntilReady();
  EXPECT_THAT(game.Container().Scale(), IsNear(close));
  EXPECT_THAT(player.Layer(kHut).LayerObject().LocalScale(), IsNear(kOne));
  EXPECT_NEAR(HeightOf("wall"), wall, 0.1);

  player.SelectLayer(kYard);
  EXPECT_LT(game.Container().Scale().x, 1.2f);
}

TEST_F(LayerPlay, PinchAndWheelZoomWithinBoundsUntilTheNextGameAndAfterTheVictory) {
  game.Wheel(game.ModelCenter(), 1);
  game.Settle();
  EXPECT_GT(game.Container().LocalScale().x, 1.02f);
  // Spreading the fingers from 50 to 500 asks for ten times the scale and is stopped at 1.8; the
  // reverse asks for a tenth and is stopped at 0.5.
  game.Pinch(game.ModelCenter(), 50, 500, 1);
  EXPECT_THAT(game.Container().LocalScale(), IsNear(Vec3(1.8f)));
  game.Pinch(game.ModelCenter(), 500, 50, 1);
  EXPECT_THAT(game.Container().LocalScale(), IsNear(Vec3(0.5f)));
  game.Place("wall");

  game.StartOver();
  player.WaitUntilReady();
  EXPECT_THAT(game.Container().LocalScale(), IsNear(kOne));

  player.PlayToVictory();
  const float won = game.Container().LocalScale().x;
  // Leaves room below the upper bound of 1.8, so that the wheel can still enlarge the model.
  ASSERT_LT(won, 1.7f);
  game.Wheel(game.ModelCenter(), 1);
  game.Settle();
  EXPECT_GT(game.Container().LocalScale().x, won + 0.02f);
}

TEST_F(LayerPlay, TheFinishedModelSpinsUntilItIsHeldAndTiltsOnlySoFar) {
  player.PlayToVictory();
  const Quat before = game.Pivot(kYard).LocalRotation();
  game.Step(100);
  EXPECT_THAT(game.Pivot(kYard).LocalRotation(), IsTurnedLike(before * AngleAxis(15, kUp)));

  const Vec2 center = game.ModelCenter();
  const float sceneUnit = 96;
  game.Press(center);
  // Read after the press, which stops the spin, so that the turn measured next comes from the drag
  // alone.
  const Quat held = game.Pivot(kYard).LocalRotation();
  game.SlideTo(center + Vec2(2, 3) * sceneUnit, 0.2f);
  EXPECT_THAT(game.Pivot(kYard).LocalRotation(), IsTurnedLike(held * AngleAxis(-22, kUp)));
  EXPECT_THAT(game.Container().LocalRotation(), IsTurnedLike(AngleAxis(25, kRight)));
  // From 3 units above the centre to 4 below it the finger travels 7 units down, and the tilt goes
  // from its stop at 25 to the one at -20.
  game.SlideTo(center - Vec2(0, 4) * sceneUnit, 0.2f);
  EXPECT_THAT(game.Container().LocalRotation(), IsTurnedLike(AngleAxis(-20, kRight)));
}

TEST_F(LayerPlay, ThePreviewPictureCanBePushedAsideAndGoesWithItsGame) {
  game.Tap("bt_view");
  game.Settle();
  const Vec2 first = game.PositionOf("ImgPreviewPrefab");
  game.Drag(first, first + Vec2(150, -100));
  EXPECT_GT(game.PositionOf("ImgPreviewPrefab").x, first.x + 50);
  EXPECT_THAT(game.Pivot(kHut).LocalRotation(), IsTurnedLike(kNoRotation));

  game.Leave();
  game.Open();
  EXPECT_FALSE(game.IsVisible("ImgPreviewPrefab"));
  game.Tap("bt_view");
  EXPECT_THAT(game.PositionOf("ImgPreviewPrefab"), IsNear(first));
}

TEST(LayerBanner, TheTrayMakesRoomForItUntilTheVictory) {
  ToyGame game(WithToy({.adverts = Adverts::All}));
  game.Open();
  EXPECT_TRUE(game.GetDevice().ads.IsBannerShown());
  EXPECT_FLOAT_EQ(game.Get("tabLayers").Require<UiRect>().AnchoredPosition().y, 794);
  EXPECT_FLOAT_EQ(game.Get("ScrollViewPart").Require<UiRect>().Height(), 741);
  game.player.PlayToVictory();
  EXPECT_FALSE(game.GetDevice().ads.IsBannerShown());

  game.Tap("bt_replay");
  EXPECT_TRUE(game.GetDevice().ads.IsBannerShown());
}

TEST(LayerBanner, TheHiddenScreenLeavesItAloneInTheOtherMode) {
  ToyGame game(WithToy({.adverts = Adverts::All}));
  game.Open();
  game.Leave();
  game.CloseAdvert();

  // With no other screen to answer, whatever happens to the banner is this one's doing.
  Events().onRestart();
  EXPECT_FALSE(game.GetDevice().ads.IsBannerShown());
  // The banner is put up by hand, because the hidden screen must neither show it on a restart nor
  // take it away at the end of a game.
  Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Banner);
  Events().onEndGame(true);
  EXPECT_TRUE(game.GetDevice().ads.IsBannerShown());
}

}  // namespace
}  // namespace kitbloom
