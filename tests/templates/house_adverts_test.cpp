/*
 * Shows house adverts in a running game and checks where taps go, when the callback runs and what
 * is left on screen. GameWithAdverts starts the game and waits for the advert that greets the
 * player; its Show closes whatever covers the screen, asks for an advert and counts callbacks.
 * Where a test puts a button under the adverts, the click count tells whether a tap was kept or
 * let through.
 */
#include "templates/adverts/house_adverts.h"

#include <gmock/gmock.h>

#include "core/ads/ads_mgr.h"
#include "engine/resources/files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "host/adverts/house_ads.h"
#include "player/game.h"

namespace kitbloom {
namespace {

constexpr AdsNetwork kNetwork = AdsNetwork::DefaultAds;

/// The game with a network, from its start to the advert that greets the player.
struct GameWithAdverts {
  explicit GameWithAdverts(const std::string& link = {})
      : ads({ListPictures(FindContentFolder(), kAdvertPictures), LayOutHouseAdvert, link}),
        game({.driver = {.ads = &ads}}) {
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("bt_ad_close"); }));
  }

  void Show(AdsType type) {
    if (ads.IsCoveringScreen()) game.Tap("bt_ad_close");
    game.Step(2);
    Ads().ShowAds(kNetwork, type, [this] { ++callbacks; });
    game.Step();
  }

  /// Counts the clicks that reach a button as large as the screen, on the topmost of the game's layers.
  void AddButtonUnderAdverts() {
    Node& canvas = Node::Create("Under");
    canvas.Add<Canvas>(DrawLayer::Loading);
    canvas.Add<Button>().onClick.Add([this] { ++clicksUnder; });
  }

  HouseAds ads;
  Game game;
  int callbacks = 0;
  int clicksUnder = 0;
};

TEST(HouseAdverts, AnInterstitialTakesAllInputAndClosesAtOnceByEachOfItsWaysOut) {
  GameWithAdverts run;
  Game& game = run.game;
  run.AddButtonUnderAdverts();
  // Back must close the advert without the game ever seeing the key as pressed at the end of a
  // frame.
  game.afterFrame = [&] { EXPECT_FALSE(game.GetWorld().GetInput().KeyPressed(Key::Back)); };

  const std::function<void()> waysOut[] = {[&] { game.Tap("bt_ad_close"); },
                                           [&] { game.Tap("bt_ad_continue"); }, [&] { game.Back(); }};
  for (const auto& leave : waysOut) {
    run.Show(AdsType::Interstitial);
    game.TapAt({270, 480});
    EXPECT_TRUE(game.IsVisible("AdInterstitial"));
    leave();
    game.Step();
    // Reading the count also resets it, so each way out has to bring exactly one callback of its
    // own.
    EXPECT_EQ(std::exchange(run.callbacks, 0), 1);
    EXPECT_EQ(game.Find("AdInterstitial"), nullptr);
  }
  EXPECT_EQ(run.clicksUnder, 0);
  // The same tap now gets through, which shows that the zero above was the advert's doing.
  game.TapAt({270, 480});
  EXPECT_EQ(run.clicksUnder, 1);
}

TEST(HouseAdverts, TheClipPaysOnceAndOnlyForFiveSecondsOfRealWatching) {
  GameWithAdverts run;
  Game& game = run.game;
  run.Show(AdsType::RewardVideo);
  game.Wait(4.5f);
  game.Tap("bt_ad_close");
  game.Wait(1);
  EXPECT_EQ(run.callbacks, 0);

  // Stopped game time must not stop the countdown.
  game.GetWorld().SetTimeScale(0);
  run.Show(AdsType::RewardVideo);
  EXPECT_EQ(game.TextOf("txt_ad_time"), "5");
  game.Wait(3.5f);
  // The 6 seconds in the background don't count: 3.5 watched leave 1.5, shown as 2, and 1.3 more
  // make 4.8, still short of 5.
  game.Background();
  game.Wait(6);
  game.Foreground();
  EXPECT_EQ(game.TextOf("txt_ad_time"), "2");
  game.Wait(1.3f);
  EXPECT_EQ(run.callbacks, 0);
  game.Wait(1);
  EXPECT_EQ(run.callbacks, 1);
  EXPECT_EQ(game.Find("AdRewarded"), nullptr);
}

TEST(HouseAdverts, TheBannerTakesOnlyItsStripAndLeadsToTheStorePageIfThereIsOne) {
  for (const std::string link : {"", "https://example.org/kitbloom"}) {
    GameWithAdverts run(link);
    Game& game = run.game;
    run.AddButtonUnderAdverts();
    // The greeting advert is still up here, as Show hasn't been called yet.
    EXPECT_EQ(game.CanTap("AdInterstitial/bt_ad_link"), !link.empty());
    EXPECT_EQ(game.Find("AdBanner"), nullptr);

    run.Show(AdsType::Banner);
    game.TapAt({270, 70});
    EXPECT_EQ(run.clicksUnder, 0);
    game.TapAt({270, 80});
    EXPECT_EQ(run.clicksUnder, 1);
    // One URL at most: the second tap, beyond the strip, must not open the page again.
    EXPECT_EQ(game.GetDevice().system.openedUrls, std::vector(link.empty() ? 0 : 1, link));

    Ads().HideBanner();
    game.Step();
    EXPECT_EQ(game.Find("AdBanner"), nullptr);
  }
}

}  // namespace
}  // namespace kitbloom
