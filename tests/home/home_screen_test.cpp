/*
 * Walks through the home screen as a player would: its tabs, counters, badges, gift button and
 * settings. Each test starts a game, often with chosen stored values or adverts, acts by taps and
 * time, and reads back page positions, texts, popups and what the fake device recorded. Many
 * checks follow a tap with no wait, because what they test has to happen at once.
 */
#include <gmock/gmock.h>

#include "core/calendar.h"
#include "core/data/currency_type.h"
#include "core/prefs_mgr.h"
#include "core/screens/transform_ultil.h"
#include "core/screens/ui_mgr.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/slider.h"
#include "home/home_fixture.h"
#include "home/ui_main_home.h"

namespace kitbloom {
namespace {

// 0 is in view; 1180 and -1180 are the resting places off to the right and left.
float XOf(const Game& game, const std::string& page) {
  return Page(game, page).Require<UiRect>().AnchoredPosition().x;
}

TEST(HomeTabs, SlideThePagesTheWayTheBarReadsAndChooseThePlayMode) {
  Game game;
  EXPECT_EQ(Variables().playMode, PlayMode::FixedModel);
  EXPECT_TRUE(game.IsVisible("tab_build/img_selected"));
  EXPECT_FALSE(IsOpen(game, "UITabHomeV1"));

  game.Tap("tab_slice");
  // About half of the slide: the new page is near 590 = 1180 / 2 and the old one 1180 to its left,
  // so they move as one. The play mode has changed already.
  game.Wait(0.175f);
  EXPECT_NEAR(XOf(game, "UITabHomeV1"), 590, 120);
  EXPECT_NEAR(XOf(game, "UITabHomeV1") - XOf(game, "UITabHomeV2"), 1180, 0.1);
  EXPECT_EQ(Variables().playMode, PlayMode::SliceModel);

  // A second switch cuts the first one short.
  OpenTab(game, HomeTab::Layered);
  EXPECT_EQ(XOf(game, "UITabHomeV2"), 0);
  EXPECT_EQ(XOf(game, "UITabHomeV1"), 1180);
  EXPECT_FALSE(game.IsVisible("tab_slice/img_selected"));

  // The tab is chosen already, so nothing slides.
  game.Tap("tab_build");
  EXPECT_EQ(XOf(game, "UITabHomeV2"), 0);
}

TEST(HomeTabs, ACounterOpensTheShopAtOnceWithNoOtherPageInView) {
  for (const char* counter : {"currency_gold/img_bar", "currency_gem/img_bar"}) {
    Game game;
    game.Tap("tab_slice");
    game.Tap(counter);
    EXPECT_EQ(XOf(game, "UIShop"), 0);
    EXPECT_EQ(XOf(game, "UITabHomeV1"), -1180);
    // The slide to the slice page was cut short by the shop; this wait shows that it does not
    // resume and pull a page back into view.
    game.Wait(0.5f);
    EXPECT_EQ(XOf(game, "UITabHomeV1"), -1180);
    EXPECT_EQ(XOf(game, "UITabHomeV2"), -1180);
  }
}

TEST(HomeTabs, MyWorkShowsTheGalleryOfTheModeChosenLast) {
  Game game;
  EXPECT_FALSE(game.IsVisible("modePlayTabs"));
  OpenTab(game, HomeTab::Slice);
  OpenTab(game, HomeTab::MyWork);
  EXPECT_TRUE(game.IsVisible(Page(game, "UIMyWorkV1")));
  EXPECT_TRUE(game.IsVisible("bt_slicemode/go_active"));

  game.Tap("bt_fixedmode");
  EXPECT_EQ(Variables().playMode, PlayMode::FixedModel);
  EXPECT_EQ(XOf(game, "UIMyWorkV2"), 0);
  EXPECT_FALSE(IsOpen(game, "UIMyWorkV1"));
}

TEST(HomeTabs, EveryPageComesToRest) {
  Game game;
  for (const HomeTab tab : {HomeTab::Slice, HomeTab::MyWork, HomeTab::Shop, HomeTab::Layered}) {
    OpenTab(game, tab);
    game.Wait(1);
    // A copy, as later frames replace the list. Two equal lists 0.37 apart mean that nothing is
    // still moving on the page.
    const DrawList before = game.GetWorld().LastDrawList();
    game.Wait(0.37f);
    EXPECT_TRUE(game.GetWorld().LastDrawList() == before) << static_cast<int>(tab);
  }
}

TEST(HomeCounters, ShowASpendingAtOnceAndAGainAsItArrives) {
  Game game;
  auto& home = static_cast<UIMainHome&>(*Screens().uIMainHome);
  EXPECT_EQ(game.TextOf("currency_gold"), "1000");
  // A spending shows at once, 1000 - 300 = 700. The 100 gained is in the balance but not on the
  // counter until its effect runs, which then makes 800.
  Prefs().AddGold(-300);
  Prefs().AddGold(100);
  EXPECT_EQ(game.TextOf("currency_gold"), "700");

  home.RunEffectCurrencyChange(CurrencyType::Gold, 100);
  // Hints have no counter here, so neither gold nor gems may change.
  home.RunEffectCurrencyChange(CurrencyType::Hint, 5);
  EXPECT_EQ(game.TextOf("currency_gold"), "800");
  EXPECT_EQ(game.TextOf("currency_gem"), "0");
  // The fake value is held back from the balance: 800 - 50 = 750.
  home.SetFakeValue(CurrencyType::Gold, 50);
  EXPECT_EQ(home.GetValueCurrencyUI(CurrencyType::Gold), 750);

  const Vec2 target = game.GetWorld().GetCamera().SceneToScreen(home.posGemIconBar);
  EXPECT_LT(glm::distance(target, game.PositionOf("currency_gem/icon_currency")), 1);
}

TEST(HomeBadges, BothRewardsComeBackOnAnyLaterCalendarDate) {
  const DateTime now = FakeClock().Now();
  // Whole dates are compared: the same day of last month or last year renews, a minute ago does
  // not, and a date in the future does not either. The cases need a fake clock that is past
  // January and past the first minute of its day.
  const struct {
    DateTime last;
    bool renewed;
  } cases[] = {{now.PlusSeconds(-60), false},
               {now.PlusSeconds(-kSecondsPerDay), true},
               {{now.year, now.month - 1, now.day}, true},
               {{now.year - 1, now.month, now.day}, true},
               {now.PlusSeconds(kSecondsPerDay), false}};
  for (const auto& [last, renewed] : cases) {
    SCOPED_TRACE(FormatDateTime(last));
    Game game({.stored = {{"lastdayspin", FormatDateTime(last)},
                          {"cntFreeSpin", 0},
                          {"cntAdsSpin", 0},
                          {"LastDayClaimDailyReward", FormatDateTime(last)}}});
    EXPECT_EQ(game.IsVisible("bt_spin/reddot"), renewed);
    // The stored 0 shows whether the spins for adverts were refilled to 3 or left alone.
    EXPECT_EQ(game.Stored<int>("cntAdsSpin"), renewed ? 3 : 0);
    EXPECT_EQ(game.IsVisible("effectRewardAvailable"), renewed);
    game.Wait(1);
    EXPECT_EQ(IsOpen(game, "UIDailyReward"), renewed);
  }
}

TEST(HomeBadges, TheDailyRewardShowsOnComingBackTheNextDay) {
  Game game;
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("effectRewardAvailable"));
  game.Background();
  game.GetDevice().clock.SkipDays(1);
  game.Foreground();
  EXPECT_TRUE(game.IsVisible("effectRewardAvailable"));
  game.Wait(1);
  // On coming back the reward is only announced; unlike at a start it does not open by itself.
  EXPECT_FALSE(IsOpen(game, "UIDailyReward"));
  game.Tap("bt_dailyreward");
  EXPECT_TRUE(IsOpen(game, "UIDailyReward"));
}

TEST(HomeGift, ComesOnlyAfterAWholeVideo) {
  Game game;
  // The broken off video comes first, while no popup is open that could be mistaken for its
  // result.
  for (const bool watched : {false, true}) {
    game.Tap("bt_rewardfree");
    game.CloseAdvert(watched);
    EXPECT_EQ(IsOpen(game, "PopupRewardFree"), watched);
  }
}

TEST(HomeGift, SaysSoWhenThereIsNoVideo) {
  Game game({.adverts = Adverts::None});
  game.Tap("bt_rewardfree");
  EXPECT_EQ(game.TextOf("PopupText (1)"), Variables().TEXT_VIDEO_NOT_AVAILABLE);
  // The wish to watch is counted even when there is no video to show.
  EXPECT_EQ(game.GetDevice().analytics.Count("watchRewardFree"), 1);
}

TEST(Settings, ChoicesTakeEffectAtOnceAndOutlastTheRun) {
  Game game;
  const auto open = [&] {
    game.Tap("bt_setting");
    game.Wait(0.3f);
  };
  open();
  game.Drag(game.PositionOf("musicSlider"), game.PositionOf("musicSlider") - Vec2(200, 0));
  // The device's volume is not the slider's value: the same drag leaves the slider at -50, as read
  // after the restart.
  EXPECT_EQ(game.GetDevice().audio.volumes[AudioGroup::Music], -90);
  game.Tap("bt_darkmode");
  game.Tap("bt_rate");
  EXPECT_THAT(game.GetDevice().system.openedUrls, testing::ElementsAre("https://store.test/kitbloom"));
  // Opening the store from the settings does not mark the game as rated.
  EXPECT_FALSE(Prefs().IsRateGame());

  game.Tap("dropdown_language");
  game.Tap("option 1");
  EXPECT_EQ(game.TextOf("txt_title"), "設定");
  // The tab bar behind the settings changes its language too, without a restart.
  EXPECT_EQ(game.TextOf("tab_shop"), "ショップ");
  game.Back();

  game.Restart();
  open();
  EXPECT_EQ(game.TextOf("dropdown_language"), "日本語");
  EXPECT_EQ(game.Get("musicSlider").Require<Slider>().Value(), -50);
  // The slider that was not touched keeps its 0, so the two volumes are stored apart.
  EXPECT_EQ(game.Get("soundSlider").Require<Slider>().Value(), 0);
  EXPECT_TRUE(game.IsVisible("bt_darkmode/on"));
  game.Tap("bt_close");
  EXPECT_TRUE(game.CanTap("bt_setting"));
}

}  // namespace
}  // namespace kitbloom
