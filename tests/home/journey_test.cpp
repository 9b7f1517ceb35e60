/*
 * Plays one new player's path through the whole game in a single test, driving the interface by
 * taps and reading back what it shows. Claiming, buying and winning are helpers that end by
 * comparing the gold and gem counters with the stored balances. The steps build on one another:
 * the rewards pay for the models, and the models won are looked for in the gallery again after a
 * restart.
 */
#include <gmock/gmock.h>

#include "core/prefs_mgr.h"
#include "core/screens/transform_ultil.h"
#include "home/home_fixture.h"
#include "home/view_model_ui.h"

namespace kitbloom {
namespace {

constexpr float kPopInSeconds = 0.3f;
/// Long enough for coins to fly and a lock to break.
constexpr float kEffectSeconds = 4;

void ExpectCountersShowTheBalances(const Game& game) {
  EXPECT_EQ(game.TextOf("header/currency_gold"), std::to_string(game.Stored<int>("gold")));
  EXPECT_EQ(game.TextOf("header/currency_gem"), std::to_string(game.Stored<int>("gem")));
}

void ClaimDailyReward(Game& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("bt_collect"); }));
  game.Wait(kPopInSeconds);
  game.Tap("bt_collect");
  game.Wait(kEffectSeconds);
  // The claim can leave something over the home screen. Back is sent only when the settings button
  // can't be tapped, so that it doesn't act on the home screen itself.
  if (!game.CanTap("bt_setting")) game.Back();
  EXPECT_FALSE(game.IsVisible("effectRewardAvailable"));
  ExpectCountersShowTheBalances(game);
}

void Buy(Game& game, const std::string& key) {
  TapCard(game, key);
  game.Wait(kPopInSeconds);
  game.Tap("bt_buy");
  ExpectCountersShowTheBalances(game);
}

void Win(Game& game, const std::string& key) {
  const std::string goldBefore = game.TextOf("header/currency_gold");
  TapCard(game, key);
  WinAndComeHome(game);
  // The counter must still show the old amount on coming home and change only while the effect
  // plays, so this check has to come before the wait.
  EXPECT_EQ(game.TextOf("header/currency_gold"), goldBefore);
  game.Wait(kEffectSeconds);
  EXPECT_NE(game.TextOf("header/currency_gold"), goldBefore);
  ExpectCountersShowTheBalances(game);
}

void ExpectInGallery(Game& game, const char* modeButton, const std::string& key) {
  OpenTab(game, HomeTab::MyWork);
  game.Tap(modeButton);
  game.Tap("tab_finished");
  EXPECT_TRUE(game.IsVisible("Finish/" + ViewModelUI::NameFor(key))) << key;
}

TEST(NewPlayer, EarnsBuysPlaysAndUnlocksAndFindsItAllAgainAfterARestart) {
  Game game({.tutorialDone = false, .dailyRewardClaimed = false});
  const std::string forGold = KeyPriced(PlayMode::SliceModel, UnlockModelType::UnlockGold);
  const std::string forGems = KeyPriced(PlayMode::FixedModel, UnlockModelType::UnlockGem);
  const std::string forVideos = KeyPriced(PlayMode::FixedModel, UnlockModelType::RewardVideo);

  ClaimDailyReward(game);
  EXPECT_GT(Prefs().Gold(), 1000);
  Buy(game, forGold);
  Win(game, forGold);

  // Quits before moving the clock, so that the new day is met at a start. The limit of 14 days
  // ends the loop even if the gems never reach the price.
  for (int day = 0; day < 14 && Prefs().Gem() < FindModel(forGems).Info().priceGem; ++day) {
    game.Quit();
    game.GetDevice().clock.SkipDays(1);
    game.Restart();
    ClaimDailyReward(game);
  }
  Buy(game, forGems);
  // Each round of one card tap and one closed advert counts as one video, so a price of 3 would
  // take three rounds, with no purchase at the end.
  for (int video = 0; video < FindModel(forVideos).Info().priceWatchvideo; ++video) {
    TapCard(game, forVideos);
    game.CloseAdvert();
  }

  TapCard(game, forGems);
  PlaceOnePartAndLeave(game);
  OpenTab(game, HomeTab::MyWork);
  // Has to be looked for before the win, after which the model is expected under "Finish/"
  // instead.
  EXPECT_TRUE(game.IsVisible("Process/" + ViewModelUI::NameFor(forGems)));
  Win(game, forGems);
  ExpectInGallery(game, "bt_fixedmode", forGems);
  Win(game, forVideos);
  EXPECT_FALSE(FindIn(RowOf(game, PlayMode::FixedModel, 1), "img_bar/go_lock").IsActive());

  game.Tap("bt_setting");
  game.Wait(kPopInSeconds);
  game.Tap("dropdown_language");
  game.Tap("option 1");
  const std::string gold = game.TextOf("header/currency_gold");

  game.Restart();
  game.Wait(1);
  EXPECT_EQ(game.TextOf("header/currency_gold"), gold);
  EXPECT_EQ(game.TextOf("tab_my_work"), "マイ作品");
  EXPECT_FALSE(FindIn(RowOf(game, PlayMode::FixedModel, 1), "img_bar/go_lock").IsActive());
  ExpectInGallery(game, "bt_slicemode", forGold);
  ExpectInGallery(game, "bt_fixedmode", forGems);
  ExpectInGallery(game, "bt_fixedmode", forVideos);
  OpenTab(game, HomeTab::Slice);
  EXPECT_EQ(game.TextOf(FindIn(RowOf(game, PlayMode::SliceModel, 0), "img_bar")), "くだもの");
}

}  // namespace
}  // namespace kitbloom
