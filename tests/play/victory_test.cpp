// The victory screen that both modes share, reached through the slice-model mode.
#include "core/general_variables.h"
#include "core/text/localize_mgr.h"
#include "core/text/xml_serializer.h"
#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "play/victory_screen.h"
#include "support/slice_game.h"

namespace kitbloom {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kStartingGold = 1000;

// Reads the gold from storage, not from the screen, so a reward counts here only once it has been
// saved.
int Earned(const SliceGame& game) {
  return game.Stored<int>("gold") - kStartingGold;
}

int Shown(const SliceGame& game, const char* text) {
  return std::stoi(game.TextOf(text));
}

TEST(Victory, AFirstOnePaysAtOnceByTheModelsPriceAndIsStored) {
  struct Case {
    UnlockModelType price;
    int least, most;
  };
  using enum UnlockModelType;
  // The ranges do not overlap, so a reward paid by the wrong price falls outside its own.
  for (const Case& c :
       {Case{Free, 80, 99}, {RewardVideo, 100, 119}, {UnlockGold, 150, 179}, {UnlockGem, 300, 349}}) {
    // A new game for each price, since only the first victory of a model pays this reward.
    SliceGame game;
    game.Open();
    game.Model().unlockType = c.price;
    game.player.PlayToVictory();
    EXPECT_THAT(Earned(game), AllOf(Ge(c.least), Le(c.most)));
    EXPECT_THAT(game.StoredStatus(), testing::HasSubstr("<Complete>true"));
    EXPECT_THAT(
        game.GetDevice().analytics.entries.back(),
        testing::FieldsAre("FirstVictory", Analytics::Fields{{"category", "Fruits"}, {"model", "apple"}}));
  }
}

TEST(Victory, AWatchedVideoMultipliesTheRewardOnceAndTheHomeCounterCatchesUp) {
  SliceGame game;
  game.Open();
  game.Win();
  const int base = Earned(game);
  // The label has one character before its number, which substr(1) skips. The total includes the
  // base: 90 at a multiplier of 3 makes 270, of which the video adds 180.
  const int total = base * std::stoi(game.TextOf("txt_x_reward").substr(1));
  EXPECT_EQ(Shown(game, "reward"), base);
  EXPECT_EQ(Shown(game, "txt_bonusreward"), total);

  game.Tap("bt_x2Gold");
  // An advert closed without its reward pays nothing and leaves the button there for another try.
  game.CloseAdvert(false);
  EXPECT_EQ(Earned(game), base);
  game.Tap("bt_x2Gold");
  game.CloseAdvert();
  game.Wait(1.5f);
  EXPECT_EQ(Earned(game), total);
  EXPECT_EQ(Shown(game, "reward"), total);
  EXPECT_FALSE(game.IsVisible("bt_x2Gold"));

  game.Tap("bt_next");
  game.Wait(4);
  EXPECT_TRUE(game.IsAtHome());
  // The stored gold is already complete, so the home screen may only catch up in what it shows and
  // must not pay again.
  EXPECT_EQ(Earned(game), total);
  EXPECT_EQ(Shown(game, "txt_gold"), kStartingGold + total);
}

TEST(Victory, TheMultiplierIsTwoThreeOrFourAtFiveToThreeToTwo) {
  Game game;
  std::map<int, int> counts;
  for (int draws = 0; draws < 10'000; ++draws) ++counts[VictoryScreen::RandomBonusReward()];
  // With 10,000 draws the standard deviation is at most 50, so a margin of 200 is four of them or
  // more. The list also rules out any fourth multiplier.
  const auto about = [](int multiplier, int count) {
    return testing::Pair(multiplier, AllOf(Ge(count - 200), Le(count + 200)));
  };
  EXPECT_THAT(counts, testing::ElementsAre(about(2, 5000), about(3, 3000), about(4, 2000)));
}

TEST(Victory, AReplayPaysALittleAtOnceAndItsVideoTopsThatUp) {
  SliceGame game;
  game.Open();
  game.Win();
  const int before = Earned(game);
  game.Tap("bt_replay");
  game.Win();
  EXPECT_THAT(Earned(game) - before, AllOf(Ge(30), Le(39), Shown(game, "reward")));
  EXPECT_FALSE(game.IsVisible("bt_x2Gold"));

  // The offer is the new total of this victory, not an extra: if 35 was paid and 70 is offered,
  // the video adds 35. It is read now because the button goes once the video has paid.
  const int offer = Shown(game, "txt_freeGold");
  game.Tap("bt_watchfreeGold");
  game.CloseAdvert();
  game.Wait(1.5f);
  EXPECT_THAT(Earned(game) - before, AllOf(Ge(60), Le(79), offer, Shown(game, "reward")));
  EXPECT_FALSE(game.IsVisible("bt_watchfreeGold"));
  // The replay must not count the model as complete a second time.
  EXPECT_EQ(GameMgr::Instance().gameDataMgr->dataCategoryV1.GetCurrentCategory().cntModelComplete, 1);
}

TEST(Victory, AFinishedModelIsOnlyShownAgain) {
  SliceGame game;
  game.Open();
  game.Win();
  game.Tap("bt_next");
  const int earned = Earned(game);
  game.Open();
  game.Wait(1);
  for (const char* hidden : {"reward", "bt_x2Gold", "bt_watchfreeGold", "effectWin"}) {
    // With the reward and both video buttons hidden, a finished model offers no way to earn again.
    EXPECT_FALSE(game.IsVisible(hidden)) << hidden;
  }
  game.Tap("bt_next");
  game.Wait(4);
  EXPECT_EQ(Earned(game), earned);
  EXPECT_EQ(Shown(game, "txt_gold"), kStartingGold + earned);
  EXPECT_EQ(Variables().cntWinLevel, 1);
}

TEST(Victory, AStoredGameWithEveryPartPlacedPaysTheFirstRewardOnlyOnce) {
  // All three parts are listed in processStatus, but the status is not marked complete. No part is
  // left whose placing could end the game, so opening it has to bring the victory.
  const DataModel3DV1::ModelDataStatus allPlacedNeverFinished{
      .randomCutDirection = "(1.0, 0.0, 0.0):(0.0, 1.0, 0.0)",
      .shuffleIndexsParts = "2:0:1",
      .processStatus = "1:0:2"};
  SliceGame game({.stored = {{"PrefDataModelapple", XMLSerializer::SerializeXML(allPlacedNeverFinished)}}});
  game.Open();
  game.Wait(1);
  const int earned = Earned(game);
  EXPECT_GT(earned, 0);
  EXPECT_TRUE(game.IsVisible("bt_x2Gold"));
  EXPECT_THAT(game.StoredStatus(), testing::HasSubstr("<Complete>true"));

  // Killed, so that nothing but the victory itself has stored the game.
  game.Restart();
  game.Open();
  game.Wait(1);
  // The complete mark was stored along with the gold, so after the restart the model counts as
  // finished and pays nothing.
  EXPECT_EQ(Earned(game), earned);
  for (const char* hidden : {"reward", "bt_x2Gold", "bt_watchfreeGold"}) {
    EXPECT_FALSE(game.IsVisible(hidden)) << hidden;
  }
}

TEST(Victory, OneThatOpensUnderThePausePopupGoesWithThatPopupsRestart) {
  SliceGame game;
  game.Open();
  game.Win();
  game.Tap("bt_next");
  game.OpenModel(kRandomModel);
  game.Tap("bt_pause");
  game.Wait(1);
  // The victory has to be open under the popup by now, or the check after the restart would prove
  // nothing.
  ASSERT_TRUE(game.IsVisible("bt_next"));
  // The victory screen has a bt_replay too, so the path names the popup's own.
  game.Tap("PopupPause (1)/bt_replay");
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("bt_next"));
  // Placing a part shows that the restarted game really takes input again.
  game.PlaceParts(1);
}

TEST(Victory, WithNoVideoItSaysSoAndKeepsTheOffer) {
  SliceGame game({.adverts = Adverts::None});
  game.Open();
  game.Win();
  const int earned = Earned(game);
  game.Tap("bt_x2Gold");
  EXPECT_EQ(game.TextOf("toast"), LocalizeMgr::GetLocalizeString("video_ads_error"));
  EXPECT_EQ(Earned(game), earned);
  // The button must still work, so that the player can try again when a video is available.
  EXPECT_TRUE(game.CanTap("bt_x2Gold"));
}

void ExpectAnAppleOnABackground(const std::string& png) {
  // These are the first four bytes of the PNG signature.
  EXPECT_THAT(png, testing::StartsWith("\x89PNG"));
  Picture picture = DecodePicture(png);
  const auto middle = picture.At(picture.width / 2, picture.height / 2);
  // Tells the model from an empty picture by colour alone: red must be more than twice blue in the
  // middle. The opaque corner shows that a background was drawn.
  EXPECT_GT(middle.r, 2 * middle.b);
  EXPECT_EQ(picture.At(0, 0).a, 255);
}

TEST(Victory, ItsPictureIsSharedAndSavedAsAPngFile) {
  SliceGame game;
  game.Open();
  game.Win();
  FakeSharing& sharing = game.GetDevice().sharing;
  game.Tap("bt_share");
  ASSERT_THAT(sharing.shared, testing::ElementsAre(testing::FieldsAre(
                                  game.GetDevice().system.DataFolder() + "/Share files/apple.PNG",
                                  "https://store.test/kitbloom")));
  ExpectAnAppleOnABackground(ReadWholeFile(sharing.shared[0].path));

  // First permission is missing, then the gallery is full, then the save succeeds. The order
  // matters: each pass begins by checking that no toast has come up so far, so success must be
  // last. Only that one may leave an entry in saved.
  for (const auto& [permitted, full] : {std::pair(false, false), {true, true}, {true, false}}) {
    EXPECT_FALSE(game.Find("toast")) << "nothing has been saved yet";
    sharing.permitted = permitted;
    sharing.galleryFull = full;
    game.Tap("bt_download");
  }
  EXPECT_EQ(game.TextOf("toast"), LocalizeMgr::GetLocalizeString("save_image_done"));
  ASSERT_THAT(sharing.saved, testing::ElementsAre(testing::FieldsAre(testing::_, "Kitbloom", "apple.PNG")));
  ExpectAnAppleOnABackground(sharing.saved[0].png);
}

}  // namespace
}  // namespace kitbloom
