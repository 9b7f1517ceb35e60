/*
 * Runs the visual effects in a whole game and checks what they leave behind: shares added to the
 * counter, nodes switched off, and texts shown. The icon tests put NotingHome in place of the home
 * screen, so that each landing share is written down. Game.Wait carries an effect forward, and
 * TakeGains then empties the notes, which keeps one case out of the next.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/data/currency_type.h"
#include "core/effects/flying_icons.h"
#include "core/effects/timed_life.h"
#include "core/effects/ultil_effect.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/pool/prefabs_mgr.h"
#include "core/pool/simple_pool.h"
#include "core/screens/home_screen.h"
#include "core/screens/ui_mgr.h"
#include "engine/motion/particles.h"
#include "engine/ui/text.h"
#include "player/game.h"

namespace kitbloom {
namespace {

using testing::IsEmpty;

constexpr Vec2 kCounter{-2, 5};

/// A home screen that only notes each share as it lands.
class NotingHome final : public HomeScreen {
 public:
  // The cast is unchecked, so this may be called only after the FlyingIcons fixture has installed
  // a NotingHome.
  static NotingHome& Current() { return static_cast<NotingHome&>(*Screens().uIMainHome); }

  void RunEffectCurrencyChange(CurrencyType type, int valueAdd) override {
    gains.emplace_back(type, valueAdd);
  }
  void OnClickTabEvent(int, bool) override {}
  void UpdateLuckySpinBadge() const override {}

  std::vector<std::pair<CurrencyType, int>> gains;
};

class FlyingIcons : public testing::Test {
 protected:
  // Members are constructed before this body runs, so the game already exists when its home screen
  // is replaced.
  FlyingIcons() { Screens().uIMainHome = Node::Create("home").Add<NotingHome>(); }

  Game game;
};

/// What has reached the home screen's counter since the last call.
std::vector<int> TakeGains(CurrencyType currency) {
  std::vector<int> shares;
  // The exchange takes the notes out and leaves an empty list, so a share is returned by one call
  // only.
  for (const auto& [type, share] : std::exchange(NotingHome::Current().gains, {})) {
    EXPECT_EQ(type, currency);
    shares.push_back(share);
  }
  return shares;
}

TEST_F(FlyingIcons, ShareTheAmountExactlyAndLandOnTheTarget) {
  // The shares must add up to the amount whatever the number of icons. 100 over nine icons is
  // eight times 11 and once 12, and 5 over nine includes icons that carry 0. Splitting INT_MAX
  // shows that no step on the way overflows. The order of landing isn't checked.
  const struct {
    CurrencyType currency;
    int amount;
    std::vector<int> shares;
  } kCases[] = {
      {CurrencyType::Gold, 100, {11, 11, 11, 11, 11, 11, 11, 12, 11}},
      {CurrencyType::Gem, 5, {1, 0, 1, 0, 1, 0, 1, 0, 1}},
      {CurrencyType::Gold, INT_MAX, {INT_MAX / 2, INT_MAX / 2 + 1}},
      {CurrencyType::Gold, 0, {0}},
  };
  for (const auto& [currency, amount, shares] : kCases) {
    UltilEffect::InstantiateCurrencyFly(static_cast<int>(shares.size()), {0, 1}, kCounter, currency, amount);
    // Collected before the wait, because nodes returned to the pool drop out of AllBelow, as the
    // test of bursts below relies on.
    const std::vector<EffectFlyCurrency*> icons = game.GetWorld().Scene().AllBelow<EffectFlyCurrency>();
    game.Wait(3);
    EXPECT_THAT(TakeGains(currency), testing::UnorderedElementsAreArray(shares));
    for (const EffectFlyCurrency* icon : icons) {
      EXPECT_LT(glm::distance(Vec2(icon->GetNode().Position()), kCounter), 1e-3f);
    }
  }
}

TEST_F(FlyingIcons, OneReturnedMidFlightAddsNothingThenOrLater) {
  UltilEffect::InstantiateCurrencyFly(1, {0, 1}, kCounter, CurrencyType::Gold, 7);
  game.Wait(0.3f);
  // Returns the first icon in mid-flight, which makes it available for the second flight. If the
  // old flight still ran on it, its 7 would turn up beside the 20.
  SimplePool::Despawn(game.Get("goldFlyPrefab (1)"));
  UltilEffect::InstantiateCurrencyFly(1, {0, 1}, kCounter, CurrencyType::Gold, 20);
  game.Wait(3);
  EXPECT_THAT(TakeGains(CurrencyType::Gold), testing::ElementsAre(20));
}

TEST_F(FlyingIcons, APausePostponesTheFlightAfterABurst) {
  UltilEffect::InstantiateCurrencyType2(9, {0, 1}, kCounter, CurrencyType::Gem, 9);
  // At 1.2 seconds the burst is still showing and no icon has set off. Five paused seconds must
  // not change that, and after the pause all nine shares still arrive.
  game.Wait(1.2f);
  Events().onPauseGame();
  game.Wait(5);
  EXPECT_TRUE(game.Get("gemEffect2 (1)").IsActive());
  EXPECT_FALSE(game.Find("gemFlyPrefab (1)"));

  Events().onResumeGame();
  game.Wait(3);
  EXPECT_EQ(TakeGains(CurrencyType::Gem).size(), 9u);
}

TEST_F(FlyingIcons, BurstsAndHintsAllReturnToThePoolAndAddNothing) {
  for (PrefabName name : {PrefabName::EffectPartCorrect, PrefabName::GoldEffect2, PrefabName::GemEffect2}) {
    Prefabs().Spawn(name);
  }
  UltilEffect::InstantiateCurrencyFly(1, {0, 1}, kCounter, CurrencyType::Hint, 2);
  const int presented = game.GetDevice().display.presentCount;
  game.Wait(2);
  // The display has to be kept moving while effects play: more than 30 frames in these two
  // seconds.
  EXPECT_GT(game.GetDevice().display.presentCount, presented + 30);
  EXPECT_THAT(game.GetWorld().Scene().AllBelow<ParticleSystem>(), IsEmpty());
  EXPECT_THAT(game.GetWorld().Scene().AllBelow<EffectFlyHint>(), IsEmpty());
  EXPECT_THAT(NotingHome::Current().gains, IsEmpty());
}

TEST(Effects, ATimedLifeRunsInGameTimeUnlessToldOtherwiseAndStartsAfreshWhenShown) {
  Game game;
  Node& prefab = game.GetWorld().CreateTemplate("Spark");
  AutoDisable& life = prefab.Add<AutoDisable>();
  life.timeDelay = 1;
  Node& inGameTime = prefab.Copy();
  // Changes the template between the copies. The first copy keeps game time, and the second
  // ignores the time scale.
  life.ignoreTimescale = true;
  const Node& inRealTime = prefab.Copy();

  // After 0.8 seconds of play and 1 paused, real time has reached 1.8 and game time still stands
  // at 0.8. With a delay of 1, only the copy in real time is over.
  game.Wait(0.8f);
  Events().onPauseGame();
  game.Wait(1);
  EXPECT_TRUE(inGameTime.IsActive() && !inRealTime.IsActive());

  Events().onResumeGame();
  // Hiding and showing restarts the life. Were the first 0.8 seconds still counted, the next 0.8
  // would end it, but it lasts until 1.1 seconds after being shown.
  inGameTime.SetActive(false);
  inGameTime.SetActive(true);
  game.Wait(0.8f);
  EXPECT_TRUE(inGameTime.IsActive());
  game.Wait(0.3f);
  EXPECT_FALSE(inGameTime.IsActive());
}

TEST(Effects, ADriftingParticleMovesAheadForItsLifetimeAndThenStands) {
  Game game;
  Node& prefab = game.GetWorld().CreateTemplate("Mote");
  // No dust is emitted, so the system contributes only its lifetime of 2 seconds. At a speed of
  // 1.5 the mote covers 3 units, and the turn by 90 degrees about the vertical lays that path
  // along x.
  prefab.AddChild("dust").Add<ParticleSystem>(ParticleSystem::Settings{.count = 0, .startLifetime = 2});
  MyParticle& drift = prefab.Add<MyParticle>();
  // Equal limits leave no room for a random speed, so the distance can be checked.
  drift.minSpeed = drift.maxSpeed = 1.5f;

  const Node& mote = SimplePool::Spawn(prefab, kZero, AngleAxis(90, kUp));
  game.Wait(4);
  EXPECT_FALSE(mote.IsActive());
  EXPECT_NEAR(mote.Position().x, 3, 0.1f);
}

TEST(CountingText, GoesOneByOneUpToTwentyAndElseInAboutThirtySteps) {
  Game game;
  Text& text = Node::Create("reward").Add<Text>();
  const auto count = [&](int from, int to) {
    GameMgr::Instance().ultilEffect->EffectIncreaseText(text, from, to, 1);
    // Starts with the text shown at once and adds an entry only when a frame changes it, so the
    // list holds the steps and not the frames.
    std::vector<std::string> seen{text.GetText()};
    for (int frame = 0; frame < 100; ++frame) {
      game.Step();
      if (text.GetText() != seen.back()) seen.push_back(text.GetText());
    }
    return seen;
  };
  EXPECT_THAT(count(10, 13), testing::ElementsAre("+10", "+11", "+12", "+13"));
  // A count that would go down isn't animated: the final value appears at once.
  EXPECT_THAT(count(9, 5), testing::ElementsAre("+5"));

  const std::vector<std::string> seen = count(0, 1000);
  // A rise of 1000 is far above twenty and is taken in larger steps. The range leaves room for how
  // the steps fall on frames, but the last text must still be exact.
  EXPECT_THAT(seen.size(), testing::AllOf(testing::Ge(26u), testing::Le(35u)));
  EXPECT_EQ(seen.back(), "+1000");
}

}  // namespace
}  // namespace kitbloom
