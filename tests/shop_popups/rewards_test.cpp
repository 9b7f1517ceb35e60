/*
 * Checks that the shop, the daily reward, the lucky wheel and the free reward pay exactly what
 * they show, and pay it once. Most tests start from fixed balances, fix the next random number
 * with `RigRoll`, act through the buttons and compare the stored balances with the counters at
 * home in `ExpectPaid`. Days pass only by skipping the device's clock. A restart without a quit
 * stands for a killed game, so whatever has to survive must already be stored at that moment.
 */
#include <functional>
#include <tuple>

#include "core/calendar.h"
#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "player/home_player.h"
#include "shop_popups/popups_fixture.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;

/// Waits for the flying icons, and then the counters at home must agree with the store.
void ExpectPaid(Game& game, Balances balances) {
  // Checked before the wait: the payment is stored at once, and only the counters lag behind while
  // the icons fly.
  EXPECT_EQ(StoredBalances(game), balances);
  game.Wait(3);
  EXPECT_EQ(game.TextOf("header/txt_gold"), std::to_string(balances[0]));
  EXPECT_EQ(game.TextOf("header/txt_gem"), std::to_string(balances[1]));
}

/// Makes `roll` the next number drawn from 0 to 99.
void RigRoll(Game& game, int roll) {
  // Tries seeds from 0 up until a fresh generator draws `roll` first, then gives the device a new
  // generator with that seed, as the tried one has already moved on. Only the next draw is fixed,
  // so call this right before it, and only with a roll from 0 to 99, or the search finds no end.
  std::uint64_t seed = 0;
  while (Random(seed).Range(0, 100) != roll) ++seed;
  game.GetDevice().random = Random(seed);
}

// The clock moves while the game is in the background, so the game notices the change as it
// returns. Negative days turn the clock back, and 0 is a plain visit to the background.
void ComeBackAfter(Game& game, int days) {
  game.Background();
  game.GetDevice().clock.SkipDays(days);
  game.Foreground();
  game.Wait(0.4f);
}

// The shop.

void BuyPack(Game& game, const std::string& id) {
  game.ScrollIntoView(id + "/bt_buy");
  Open(game, id + "/bt_buy");
}

TEST(Shop, EveryPackCostsAndGivesWhatItsCardSays) {
  const struct {
    std::string id, price, reward;
    Balances before, after;
  } sales[] = {
      {"gold 1", "20", "+500", {0, 20, 0}, {500, 0, 0}},
      {"gold 2", "50", "+1400", {7, 51, 0}, {1407, 1, 0}},
      {"gold 3", "100", "+3000", {0, 100, 0}, {3000, 0, 0}},
      {"gem 1", "500", "+10", {500, 1, 0}, {0, 11, 0}},
      {"gem 2", "1350", "+30", {1350, 0, 0}, {0, 30, 0}},
      {"gem 3", "3000", "+75", {3000, 0, 0}, {0, 75, 0}},
      {"hint 1", "300", "+3", {300, 0, 1}, {0, 0, 4}},
      {"hint 2", "850", "+10", {850, 0, 0}, {0, 0, 10}},
      {"hint 3", "45", "+25", {0, 45, 0}, {0, 0, 25}},
      {"remove ads", "150", "Remove ads", {0, 150, 0}, {}},
  };
  for (const auto& sale : sales) {
    SCOPED_TRACE(sale.id);
    Game game(WithBalances(sale.before));
    OpenTab(game, HomeTab::Shop);
    // The shop must hold as many packs as the table has rows, so a pack added without a row here
    // fails the test.
    ASSERT_EQ(game.Get("ContentItems").ChildCount(), std::ssize(sales));
    BuyPack(game, sale.id);
    EXPECT_EQ(game.TextOf(sale.id + "/bt_buy"), sale.price);
    EXPECT_EQ(game.TextOf(sale.id + "/txt_reward"), sale.reward);
    // The shop's own counters are compared right after the purchase, without the wait that those
    // at home are given.
    EXPECT_EQ(game.TextOf("shelves/txt_gold"), std::to_string(sale.after[0]));
    EXPECT_EQ(game.TextOf("shelves/txt_gem"), std::to_string(sale.after[1]));
    EXPECT_EQ(Prefs().RemoveAds(), sale.id == "remove ads");
    ExpectPaid(game, sale.after);
  }
}

TEST(Shop, SaysWhichBalanceIsShortAndSellsAnyPackAgain) {
  // Two ad removals cost 150 gems each and leave 19 of the 319. Both balances are then one short:
  // 499 gold against the 500 of "gem 1", and 19 gems against the 20 of "gold 1".
  Game game(WithBalances({499, 319, 0}));
  OpenTab(game, HomeTab::Shop);
  BuyPack(game, "remove ads");
  BuyPack(game, "remove ads");
  for (const auto& [pack, notice] : {std::pair{"gem 1", "You don't have enough gold."},
                                     std::pair{"gold 1", "You don't have enough gems."}}) {
    BuyPack(game, pack);
    EXPECT_EQ(game.TextOf("txt_description"), notice);
    game.Tap("bt_ok");
    EXPECT_THAT(StoredBalances(game), ElementsAre(499, 19, 0));
  }
}

TEST(Shop, APackWithTwoPricesIsChargedAndGrantedForEach) {
  Game game(WithBalances({60, 20, 0}));
  // Adds a price in gold to the first pack, which already costs 20 gems. Both prices are charged
  // and 500 gold is granted for each, so 60 gold and 20 gems become 1000 and 0.
  GameMgr::Instance().gameDataMgr->dataShop.m_datashop.packs.at(0).priceGold = 60;
  OpenTab(game, HomeTab::Shop);
  BuyPack(game, "gold 1");
  ExpectPaid(game, {1000, 0, 0});
}

// The daily reward.

GameOptions WithDaysClaimed(int days, Adverts adverts = Adverts::VideosOnly) {
  return WithBalances(
      {}, {.stored = {{"CountDayClaimed", days}}, .dailyRewardClaimed = false, .adverts = adverts});
}

/// A letter for each day of the page: 'x' claimed, 'O' on offer, '.' to come.
std::string DailyPage(const Game& game) {
  std::string page;
  for (const Node* day : game.Get("rewards").Children()) {
    // A claimed day shows as 'x' even if its highlight is on as well.
    page += day->FindChild("Claimed")->IsActive() ? 'x' : day->FindChild("highLight")->IsActive() ? 'O' : '.';
  }
  return page;
}

TEST(DailyReward, OpensAtTheStartOnTheDayThatIsDueAndPaysIt) {
  const struct {
    int claimed;
    std::string firstDay, page;
    Balances reward;
  } days[] = {{0, "Day 1", "O......", {200, 0, 0}},  {6, "Day 1", "xxxxxxO", {600, 15, 3}},
              {8, "Day 8", "xO.....", {0, 8, 0}},    {30, "Day 29", "xxO....", {0, 0, 2}},
              {-5, "Day 1", "O......", {200, 0, 0}}, {INT_MAX, "Day 999999995", "xxxxxxO", {800, 25, 4}}};
  // A page holds seven days. With 30 claimed, four pages are full, so this one starts at day 29
  // and has 2 claimed days before the offer. A negative count is treated as 0. INT_MAX acts like a
  // count of 1000000000: the page starts at day 999999995, with 6 days claimed.
  for (const auto& day : days) {
    SCOPED_TRACE(day.claimed);
    Game game(WithDaysClaimed(day.claimed));
    game.Wait(1);
    EXPECT_EQ(game.TextOf("rewards/txt_day"), day.firstDay);
    EXPECT_EQ(DailyPage(game), day.page);
    game.Tap("bt_collect");
    // The day that was on offer must be marked as claimed right after the tap.
    EXPECT_EQ(DailyPage(game)[day.page.find('O')], 'x');
    EXPECT_FALSE(game.IsVisible("effectRewardAvailable"));
    ExpectPaid(game, day.reward);
  }
}

TEST(DailyReward, IsDoubledOnlyByAWholeVideo) {
  Game game(WithDaysClaimed(6));
  game.Wait(1);
  game.Tap("bt_x2Reward");
  // Leaving the video early pays nothing, not even the single reward, and the offer stays open.
  game.CloseAdvert(false);
  EXPECT_EQ(StoredBalances(game), Balances{});
  game.Tap("bt_x2Reward");
  game.CloseAdvert();
  // Twice the 600, 15 and 3 of the seventh day, yet the count of days goes up by only one.
  ExpectPaid(game, {1200, 30, 6});
  EXPECT_EQ(game.Stored<int>("CountDayClaimed"), 7);
  EXPECT_FALSE(game.IsVisible("bt_collect") || game.IsVisible("bt_x2Reward"));
}

TEST(DailyReward, PaysOnceADayWhateverIsDoneToTheClock) {
  Game game(WithDaysClaimed(6, Adverts::None));
  game.Wait(1);
  Open(game, "bt_x2Reward");
  EXPECT_EQ(Toast(game), kNoVideo);
  game.Tap("bt_collect");
  game.Tap("bt_close");
  Open(game, "bt_dailyreward");
  EXPECT_EQ(DailyPage(game), "xxxxxxx");
  EXPECT_TRUE(game.IsVisible("go_collected"));

  ComeBackAfter(game, 1);
  EXPECT_EQ(DailyPage(game), "O......");
  // The clock goes back to the day already paid while the new offer is on the screen, so the tap
  // must pay nothing. The game then returns on the next day and again two days before the first,
  // and the balances still stand at 600, 15 and 3.
  game.GetDevice().clock.SkipDays(-1);
  game.Tap("bt_collect");
  ComeBackAfter(game, 1);
  ComeBackAfter(game, -3);
  EXPECT_FALSE(game.IsVisible("bt_collect"));
  EXPECT_THAT(StoredBalances(game), ElementsAre(600, 15, 3));

  // Back on the day after the first claim, whose reward was not paid yet: 250 gold on top of the
  // 600.
  ComeBackAfter(game, 3);
  game.Tap("bt_collect");
  EXPECT_THAT(StoredBalances(game), ElementsAre(850, 15, 3));
}

// The lucky wheel.

constexpr char kSpinButton[] = "foot/bt_spin";

void WaitForPrize(Game& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsVisible("bt_skip"); }));
  game.Wait(0.4f);
}

// A free spin draws its number at the tap, so the caller has to rig the roll beforehand and `roll`
// goes unused here. A spin for a video draws after the advert, so its roll is rigged just before
// the advert closes.
void SpinFor(Game& game, int roll) {
  game.Tap(kSpinButton);
  if (game.GetDevice().ads.Covering()) {
    RigRoll(game, roll);
    game.CloseAdvert();
  }
  WaitForPrize(game);
}

/// The segment whose picture lies straight below the pointer, in the wheel's upper half.
Node* SegmentUnderPointer(const Game& game) {
  const Vec2 pointer = game.PositionOf("wheel/pointer");
  for (Node* segment : game.Get("main_wheel").Children()) {
    const Vec2 icon = game.PositionOf(*segment->FindChild("icon_reward"));
    // Without the check on the height, the opposite segment, straight below the wheel's centre,
    // would match as well.
    if (std::abs(icon.x - pointer.x) < 0.5f && icon.y > game.PositionOf("main_wheel").y) return segment;
  }
  return nullptr;
}

TEST(LuckyWheel, ComesToRestOnThePrizeThatItPays) {
  const struct {
    int roll;
    std::string label, sprite;
    Balances gain;
  } spins[] = {{24, "+100", "coin", {100, 0, 0}}, {25, "+10", "gem", {0, 10, 0}},
               {97, "+25", "gem", {0, 25, 0}},    {42, "+500", "coin", {500, 0, 0}},
               {43, "+5", "gem", {0, 5, 0}},      {65, "+2", "hint", {0, 0, 2}},
               {66, "+1", "wheel", {}},           {96, "+1000", "coin", {1000, 0, 0}},
               {0, "+100", "coin", {100, 0, 0}},  {99, "+25", "gem", {0, 25, 0}}};
  Game game(WithBalances({}));
  // One free spin for each of the ten rolls. The roll of 66 wins another spin, so exactly one is
  // left at the end.
  Prefs().SetCountFreeSpin(10);
  Open(game, "bt_spin");
  Balances total{};
  for (const auto& spin : spins) {
    SCOPED_TRACE(spin.roll);
    RigRoll(game, spin.roll);
    SpinFor(game, spin.roll);
    Node* segment = SegmentUnderPointer(game);
    ASSERT_TRUE(segment);
    // The segment at the pointer and the popup must both show the prize that is then paid.
    for (Node* shown : {segment, &game.Get("popupReward")}) {
      EXPECT_EQ(game.TextOf(*shown->FindDescendant("txt_reward")), spin.label);
      EXPECT_EQ(shown->FindDescendant("icon_reward")->Require<Image>().GetSprite(), LoadSprite(spin.sprite));
    }
    game.Tap("bt_skip");
    for (int i = 0; i < 3; ++i) total[i] += spin.gain[i];
    ExpectPaid(game, total);
  }
  EXPECT_EQ(game.Stored<int>("cntFreeSpin"), 1);
  EXPECT_EQ(game.GetDevice().analytics.Count("Spin"), 10);
}

TEST(LuckyWheel, GivesAFreeSpinAndThreeForVideosEachDay) {
  Game game(WithBalances({}));
  Open(game, "bt_spin");
  EXPECT_EQ(game.TextOf(kSpinButton), "Free spin");
  RigRoll(game, 0);
  SpinFor(game, 0);
  game.Tap("bt_skip");
  // A spin for a video that is cut short is not used up: the label below still reads 3/3.
  game.Tap(kSpinButton);
  game.CloseAdvert(false);
  for (const char* label : {"Spin (3/3)", "Spin (2/3)", "Spin (1/3)"}) {
    EXPECT_EQ(game.TextOf(kSpinButton), label);
    SpinFor(game, 0);
    game.Tap("bt_skip");
  }
  // The free spin and the three for videos each paid 100.
  EXPECT_EQ(game.Stored<int>("gold"), 400);
  EXPECT_FALSE(game.IsVisible("reddot"));

  // The skips add up: the same day, two days back, and the first day again. None passes the day of
  // the last refill, so no spins come back until the single day further on.
  for (int days : {0, -2, 2}) {
    ComeBackAfter(game, days);
    EXPECT_TRUE(game.IsVisible("txt_comeback"));
    EXPECT_FALSE(game.Get(kSpinButton).Require<Button>().Interactable());
  }
  ComeBackAfter(game, 1);
  EXPECT_FALSE(game.IsVisible("txt_comeback"));
  EXPECT_EQ(game.TextOf(kSpinButton), "Free spin");
}

TEST(LuckyWheel, ExtraSpinsWonOnTheLastSpinOfTheDayCanBeSpunAtOnce) {
  Game game(WithBalances({}));
  Open(game, "bt_spin");
  RigRoll(game, 0);
  SpinFor(game, 0);
  // The video spins of the day, the last of which wins a spin.
  for (int roll : {0, 0, 66}) {
    // Takes the prize before, so the one won by the last spin is still waiting when the loop ends.
    game.Tap("bt_skip");
    SpinFor(game, roll);
  }
  game.Tap("bt_close");
  EXPECT_TRUE(game.IsVisible("reddot")) << "a prize waits";
  Open(game, "bt_spin");
  // The prize of one spin is doubled by the video, which gives the two free spins checked below.
  game.Tap("bt_x2reward");
  game.CloseAdvert();
  game.Tap("bt_collect");
  EXPECT_EQ(game.Stored<int>("cntFreeSpin"), 2);

  for (int spin = 0; spin < 2; ++spin) {
    EXPECT_EQ(game.TextOf(kSpinButton), "Free spin");
    EXPECT_TRUE(game.Get(kSpinButton).Require<Button>().Interactable());
    EXPECT_FALSE(game.IsVisible("txt_comeback"));
    RigRoll(game, 0);
    SpinFor(game, 0);
    game.Tap("bt_skip");
  }
  EXPECT_FALSE(game.Get(kSpinButton).Require<Button>().Interactable());
  EXPECT_FALSE(game.IsVisible("reddot")) << "no spin is left and no prize waits";
  // One free spin, three for videos and the two that were won.
  EXPECT_EQ(game.GetDevice().analytics.Count("Spin"), 6);
}

/// The free spins, the video spins and the day of their last refill, as stored.
using WheelStore = std::tuple<int, int, std::string>;

std::string DayOf(const std::string& time) {
  // Keeps what stands before the 'T'. A text without one comes back whole, since `find` then gives
  // npos.
  return time.substr(0, time.find('T'));
}

WheelStore StoredSpins(const Game& game) {
  return {game.Stored<int>("cntFreeSpin"), game.Stored<int>("cntAdsSpin"),
          DayOf(game.Stored<std::string>("lastdayspin"))};
}

WheelStore RefilledToday() {
  return {GameConfig::MAX_FREE_SPIN, GameConfig::MAX_ADS_SPIN, DayOf(FormatDateTime(LocalNow()))};
}

// The dot only looks: the day's spins are stored where the wheel stands, or as the game starts.
TEST(LuckyWheel, ItsDotOnTheHomeScreenFollowsTheDaysAndThePrizesWhileTheGameRuns) {
  constexpr char kDot[] = "bt_spin/reddot";
  Game game(WithBalances({}));
  // Without spins for videos, the one free spin is all there is and uses up the day.
  Prefs().SetCountAdsSpin(0);
  Open(game, "bt_spin");
  RigRoll(game, 0);
  SpinFor(game, 0);
  game.Tap("bt_skip");
  EXPECT_FALSE(game.IsVisible(kDot));
  game.Tap("bt_close");

  const WheelStore spent = StoredSpins(game);
  ComeBackAfter(game, 1);
  EXPECT_TRUE(game.IsVisible(kDot)) << "a new day brings a spin";
  // The dot lights on the new day while the stored counts and day stay as they were. Opening the
  // wheel is what refills them.
  EXPECT_EQ(StoredSpins(game), spent);
  Open(game, "bt_spin");
  EXPECT_EQ(StoredSpins(game), RefilledToday());
  RigRoll(game, 0);
  SpinFor(game, 0);
  // Each round takes the previous prize and spins for another, so the last prize stays untaken and
  // keeps the dot lit.
  for (int video = 0; video < GameConfig::MAX_ADS_SPIN; ++video) {
    game.Tap("bt_skip");
    SpinFor(game, 0);
  }
  game.Tap("bt_close");
  EXPECT_TRUE(game.IsVisible(kDot)) << "the day's last prize waits";

  Open(game, "bt_spin");
  game.Tap("bt_skip");
  EXPECT_FALSE(game.IsVisible(kDot));
  game.Tap("bt_close");
  EXPECT_FALSE(game.IsVisible(kDot));
  // One spin on the first day and four on the second, at 100 each.
  EXPECT_EQ(game.Stored<int>("gold"), 500);

  // Midnight passes as a model is played, and as the wheel stands open.
  const WheelStore spentAgain = StoredSpins(game);
  // The day changes without a trip to the background, so only the return from play can make the
  // dot look again.
  game.GetDevice().clock.SkipDays(1);
  game.OpenModel("grapes");
  PlaceOnePartAndLeave(game);
  EXPECT_TRUE(game.IsVisible(kDot)) << "home again on a new day";
  EXPECT_EQ(StoredSpins(game), spentAgain);
  Open(game, "bt_spin");
  // Runs once more than there are spins for videos, because the first spin is the free one.
  for (int spin = 0; spin <= GameConfig::MAX_ADS_SPIN; ++spin) {
    RigRoll(game, 0);
    SpinFor(game, 0);
    game.Tap("bt_skip");
  }
  EXPECT_FALSE(game.IsVisible(kDot));
  // The wheel is open as the day changes, so closing it has to bring the dot up to date.
  game.GetDevice().clock.SkipDays(1);
  game.Tap("bt_close");
  EXPECT_TRUE(game.IsVisible(kDot)) << "closing the wheel on a new day";
}

TEST(LuckyWheel, TheGameStoresTheDaysSpinsAsItStartsAndItsDotCallsForASpinLeftOrAPrizeThatFits) {
  constexpr char kYesterday[] = "2025-06-09T23:00:00", kToday[] = "2025-06-10T08:00:00";
  const struct {
    std::string lastRefill, prize;
    bool lit;
  } kStarts[] = {
      {kYesterday, "", true},    {kToday, "", false},      {kToday, "6:1000", true}, {kToday, "6:2000", true},
      {kToday, "6:1001", false}, {kToday, "8:100", false}, {kToday, "6:", false},
  };
  // Both spin counts start at 0, so the dot can be lit only by a refill at the start or by the
  // stored prize. The same prize entry counts with 1000 and with its double, 2000, but not with
  // 1001 or without an amount.
  for (const auto& start : kStarts) {
    SCOPED_TRACE(start.lastRefill + " " + start.prize);
    const Game game(WithBalances({}, {.stored = {{"cntFreeSpin", 0},
                                                 {"cntAdsSpin", 0},
                                                 {"lastdayspin", start.lastRefill},
                                                 {"prizespin", start.prize}}}));
    // The rows make sense only if the game's clock starts on the day in `kToday`.
    ASSERT_EQ(DayOf(FormatDateTime(LocalNow())), DayOf(kToday));
    EXPECT_EQ(game.IsVisible("bt_spin/reddot"), start.lit);
    const WheelStore untouched{0, 0, DayOf(kToday)};
    EXPECT_EQ(StoredSpins(game), start.lastRefill == kToday ? untouched : RefilledToday());
  }
}

TEST(LuckyWheel, KeepsAPrizeUntilItIsTakenOnceAndStartsNoSpinMeanwhile) {
  Game game(WithBalances({}));
  Prefs().SetCountFreeSpin(5);
  Open(game, "bt_spin");
  RigRoll(game, 96);
  game.Tap(kSpinButton);
  // The taps come 1 and 6 seconds after the start of the spin. Neither button may act until the
  // prize is shown.
  for (float seconds : {1.f, 5.f}) {
    game.Wait(seconds);
    game.Tap(kSpinButton);
    game.Tap("bt_close");
    EXPECT_FALSE(game.IsVisible("popupReward"));
  }
  WaitForPrize(game);
  game.Tap(kSpinButton);
  game.Tap("bt_close");
  Open(game, "bt_spin");
  game.Tap("bt_x2reward");
  game.CloseAdvert();
  game.Tap(kSpinButton);
  game.Wait(1.5f);
  EXPECT_EQ(game.TextOf("popupReward/txt_reward"), "+2000");
  EXPECT_FALSE(game.IsVisible("bt_skip"));

  game.Tap("bt_collect");
  // Long enough for a whole spin, so a spin wrongly started by one of the taps would show its
  // prize by now.
  game.Wait(7);
  EXPECT_FALSE(game.IsVisible("popupReward"));
  // Only the first tap used a spin: 5 less 1.
  EXPECT_EQ(game.Stored<int>("cntFreeSpin"), 4);
  ExpectPaid(game, {2000, 0, 0});
}

// The spin is used as the wheel starts, and the game ends as a kill would end it, on the last spin of the
// day.
TEST(LuckyWheel, APrizeThatAGameLeftUntakenWaitsAtTheWheelToBeTakenOnce) {
  // Stops with the advert still on the screen, so a restart right after it interrupts the video.
  const auto doubling = [](Game& game) {
    WaitForPrize(game);
    game.Tap("bt_x2reward");
  };
  const struct {
    const char* moment;
    std::function<void(Game&)> reach;
    std::string label;
    bool doubleAfter;
    int paid;
  } ends[] = {
      {"while the wheel turns", [](Game& game) { game.Wait(2); }, "+1000", false, 1000},
      {"in the pause after it stops", [](Game& game) { game.Wait(6.2f); }, "+1000", true, 2000},
      {"while the prize waits", WaitForPrize, "+1000", false, 1000},
      {"during the video that doubles it", doubling, "+1000", true, 2000},
      {"once a video has doubled it",
       [&](Game& game) {
         doubling(game);
         game.CloseAdvert();
       },
       "+2000", false, 2000},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.moment);
    Game game(WithBalances({}));
    // The free spin is then the last one, so after the restart only the untaken prize can light
    // the dot.
    Prefs().SetCountAdsSpin(0);
    Open(game, "bt_spin");
    RigRoll(game, 96);
    game.Tap(kSpinButton);
    end.reach(game);
    // There is no `Quit` before it, so nothing can rely on being saved on the way out.
    game.Restart();

    EXPECT_TRUE(game.IsVisible("bt_spin/reddot"));
    // Looked at and left for later, it still waits.
    Open(game, "bt_spin");
    game.Tap("bt_close");
    EXPECT_TRUE(game.IsVisible("bt_spin/reddot"));
    Open(game, "bt_spin");
    EXPECT_EQ(game.TextOf("popupReward/txt_reward"), end.label);
    Node* segment = SegmentUnderPointer(game);
    ASSERT_TRUE(segment);
    // The wheel's segment keeps its own label, even when the waiting prize has been doubled.
    EXPECT_EQ(game.TextOf(*segment->FindChild("txt_reward")), "+1000");
    const bool doubled = end.label == "+2000";
    // A prize can be doubled once: after that only collecting is offered, while an undoubled one
    // offers the video.
    EXPECT_EQ(game.IsVisible("bt_x2reward"), !doubled);
    EXPECT_EQ(game.IsVisible("bt_collect"), doubled);
    EXPECT_FALSE(game.Get(kSpinButton).Require<Button>().Interactable());
    if (end.doubleAfter) {
      game.Tap("bt_x2reward");
      game.CloseAdvert();
    }
    game.Tap(end.doubleAfter || doubled ? "bt_collect" : "bt_skip");
    ExpectPaid(game, {end.paid, 0, 0});

    // A second restart shows that the taken prize is gone from the store as well, and is not paid
    // again.
    game.Restart();
    EXPECT_FALSE(game.IsVisible("bt_spin/reddot"));
    Open(game, "bt_spin");
    EXPECT_FALSE(game.IsVisible("popupReward"));
    EXPECT_EQ(StoredBalances(game), (Balances{end.paid, 0, 0}));
    EXPECT_EQ(game.Stored<int>("cntFreeSpin") + game.Stored<int>("cntAdsSpin"), 0);
  }
}

TEST(LuckyWheel, CopesWithAnyStoredSpinCounts) {
  for (const auto& [count, spins] : {std::pair{INT_MIN, 0}, std::pair{INT_MAX, 1}}) {
    Game game;
    // Written straight to the store after the start, so the wheel meets these values as it opens.
    game.GetDevice().store.Set("cntFreeSpin", count);
    game.GetDevice().store.Set("cntAdsSpin", count);
    Open(game, "bt_spin");
    // This roll wins a spin, which the video doubles. Adding two to a count close to INT_MAX must
    // not make it negative, or the label below would not offer a free spin.
    RigRoll(game, 66);
    game.TapAt(game.PositionOf(kSpinButton));
    EXPECT_EQ(game.GetDevice().analytics.Count("Spin"), spins);
    if (spins == 0) continue;
    WaitForPrize(game);
    game.Tap("bt_x2reward");
    game.CloseAdvert();
    game.Tap("bt_collect");
    EXPECT_EQ(game.TextOf(kSpinButton), "Free spin");
  }
}

TEST(LuckyWheel, ItsLampsChaseThenAlternateAndGoOutWhenItCloses) {
  Game game;
  // Draws a row of six lamps as text, with 'o' for a picture that is nearly opaque.
  const auto lit = [&](const char* row) {
    std::string lamps;
    for (int i = 0; i < 6; ++i) {
      lamps +=
          game.Get(row).Child(i).FindChild("img_light")->Require<Image>().GetColor().a > 0.9f ? 'o' : '.';
    }
    return lamps;
  };
  Open(game, "bt_spin");
  EXPECT_EQ(lit("lightBody"), "..oo..");
  // No roll is rigged, since any prize will do: what counts is that the wheel has come to rest.
  SpinFor(game, 0);
  for (const char* row : {"lightHead", "lightBody"}) {
    for (const char* lamps : {"o.o.o.", ".o.o.o"})
      EXPECT_TRUE(game.WaitUntil([&] { return lit(row) == lamps; }, 1.2f));
  }
  // The wheel closes with the prize still untaken, and all twelve lamps must be out at once.
  game.Tap("bt_close");
  EXPECT_EQ(lit("lightHead") + lit("lightBody"), "............");
}

// The free reward.

TEST(FreeReward, DrawsAfreshAndPaysWhatItShows) {
  const struct {
    // `balance` is the index in `Balances`: 0 for gold, 1 for gems and 2 for hints. The rolls sit
    // at the edges of the ranges: 59 still gives gold, 60 and 94 give hints, and 95 gives gems.
    int roll, balance, least, most;
  } draws[] = {{59, 0, 30, 50}, {60, 2, 1, 2}, {94, 2, 1, 2}, {95, 1, 5, 10}};
  Game game(WithBalances({}));
  Balances total{};
  for (const auto& draw : draws) {
    SCOPED_TRACE(draw.roll);
    game.Tap("bt_rewardfree");
    // Rigged while the video covers the screen, because the prize is drawn when it ends.
    RigRoll(game, draw.roll);
    game.CloseAdvert();
    game.Wait(0.4f);
    // Back must not dismiss the prize, which is still read and claimed below.
    game.Back();
    // Read from the screen, because the rigged roll decides the kind of prize while the amount may
    // be anything within its bounds.
    const int amount = std::stoi(game.TextOf("txt_reward"));
    EXPECT_THAT(amount, testing::AllOf(testing::Ge(draw.least), testing::Le(draw.most)));
    game.Tap("bt_claim");
    total[draw.balance] += amount;
    ExpectPaid(game, total);
  }
}

// The game ends as a kill would end it, the next start comes on a new day, and the daily reward opens too.
TEST(FreeReward, APrizeThatAGameLeftUnclaimedIsOfferedAtTheNextStartToBeClaimedOnce) {
  Game game(WithBalances({}));
  game.Tap("bt_rewardfree");
  RigRoll(game, 95);
  game.CloseAdvert();
  game.Wait(0.4f);
  const std::string shown = game.TextOf("txt_reward");
  // The new day makes the daily reward due too, so the next start has two popups to show.
  game.GetDevice().clock.SkipDays(1);
  game.Restart();

  game.Wait(1);
  // The daily reward comes first and pays the 200 gold seen below. The unclaimed prize is offered
  // once it has been closed.
  game.Tap("bt_collect");
  game.Tap("bt_close");
  game.Wait(0.4f);
  EXPECT_EQ(game.TextOf("txt_reward"), shown);
  EXPECT_EQ(game.Get("img_reward").Require<Image>().GetSprite(), LoadSprite("gem"));
  game.Tap("bt_claim");
  ExpectPaid(game, {200, std::stoi(shown), 0});

  // Starts once more on the same day, to show that the claimed prize is neither offered nor paid
  // again.
  game.Restart();
  game.Wait(1);
  EXPECT_FALSE(game.IsVisible("bt_claim"));
  EXPECT_EQ(StoredBalances(game), (Balances{200, std::stoi(shown), 0}));
}

}  // namespace
}  // namespace kitbloom
