/*
 * Starts the whole game on a fake device and checks its scenes, stored settings, pausing, calendar
 * and tutorial. A test sets up a Game through its options, lets time pass with Wait or Step, and
 * reads the outcome through Prefs, Variables, Tutorial or the device. The test of a broken table
 * builds its World by hand instead. Those accessors take no game as an argument, so they are used
 * here only while a Game stands. What has to outlast a run is looked for in the store, or after a
 * restart.
 */
#include <climits>
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "core/calendar.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/holders/object_component.h"
#include "core/prefs_mgr.h"
#include "core/scenes/keep_alive.h"
#include "core/scenes/loading_mgr.h"
#include "core/text/localize_mgr.h"
#include "core/tutorial_mgr.h"
#include "engine/resources/files.h"
#include "host/services/sqlite_store.h"
#include "player/game.h"
#include "templates/templates.h"

namespace kitbloom {
namespace {

using testing::HasSubstr;

TEST(StartUp, GoesFromTheLoadingSceneThroughTheCoverToHome) {
  // Without the wait for home the test itself steps through the start. Its waits add up to 0.55, 1
  // and 1.25 seconds.
  Game game({.waitsForHome = false});
  game.Wait(0.55f);
  EXPECT_TRUE(game.IsVisible("splash/logo"));
  EXPECT_FALSE(game.Find("GameMgr"));

  game.Wait(0.45f);
  EXPECT_FALSE(game.Find("splash"));
  EXPECT_TRUE(game.IsVisible("firstLoading/logo"));
  // Home already stands behind the cover, which goes in the next quarter of a second.
  EXPECT_TRUE(game.IsAtHome());

  game.Wait(0.25f);
  EXPECT_FALSE(game.IsVisible("firstLoading"));
  EXPECT_EQ(game.GetDevice().display.frameRate, 60);
  EXPECT_EQ(Variables().sizeCanvas, Vec2(1080, 1920));
  EXPECT_FLOAT_EQ(Variables().mainCanvasScale, 1.f / 192);
}

TEST(StartUp, OnlyTheFirstStartGrantsTheBonusAndTheRealStoreKeepsIt) {
  // Declared outside the block, so that both stores open the same folder. In each run the store
  // comes before the game, which holds a pointer to it and so has to be destroyed first.
  const TempFolder folder;
  {
    SqliteStore store(folder.Path());
    Game game({.driver = {.store = &store}});
    EXPECT_EQ(game.Stored<int>("gold"), 1000);
    EXPECT_EQ(game.Stored<int>("hint"), 3);
    EXPECT_EQ(game.Stored<int>("gem"), 0);
    Prefs().AddGold(-250);
    game.Step();
  }
  SqliteStore store(folder.Path());
  const Game game({.driver = {.store = &store}});
  // 1000 - 250 = 750. A second grant of the bonus would show here as another balance.
  EXPECT_EQ(Prefs().Gold(), 750);
}

TEST(StartUp, WhatIsSpawnedOnceOutlivesItsSceneAndIsNotSpawnedAgain) {
  // Takes the place of the loading scene. ObjectComponent serves as a mark by which the spawned
  // copies can be counted.
  const auto buildLoading = [](Node& scene) {
    Node& keeper = World::Current().CreateTemplate("Keeper");
    keeper.Add<DontDestroyGameobject>();
    keeper.Add<ObjectComponent>();
    // Two spawners share one template, yet a single copy may come of them.
    for (int i = 0; i < 2; ++i) scene.AddChild("spawner").Add<SpawnOnceGameobject>().prefabs = {keeper};
    scene.AddChild("loader").Add<LoadingMgr>();
  };
  const Game game({.templates = {{"Scenes/Loading", buildLoading}}});
  EXPECT_FALSE(game.Find("spawner"));
  EXPECT_EQ(game.GetWorld().Scene().AllBelow<ObjectComponent>().size(), 1u);
}

TEST(StartUp, CapsTheScreensWidth) {
  // A width of 1440 is left alone. 1600 is cut to 1500 and the height follows in proportion: 2900
  // * 1500 / 1600 = 2718.75, rounded to 2719.
  const std::pair<Size, Size> kCases[] = {{{1440, 2960}, {1440, 2960}}, {{1600, 2900}, {1500, 2719}}};
  for (const auto& [screen, expected] : kCases) {
    Game game({.driver = {.screen = screen}});
    EXPECT_EQ(game.GetDevice().display.resolution, expected);
  }
}

TEST(StartUp, ABrokenTableStopsTheGameNamingTheFile) {
  const TempFolder content;
  // Links every content file except the shop's table, so that this table is the one thing wrong
  // with the folder.
  for (const auto& entry : std::filesystem::directory_iterator(FindContentFolder())) {
    const std::string name = entry.path().filename();
    if (name != "ShopData.xml") std::filesystem::create_symlink(entry.path(), content / name);
  }
  // The text ends inside a tag, so it can't be parsed as XML.
  WriteWholeFile(content / "ShopData.xml", "<DataShop><Pack");

  FakeDevice device;
  World world(device.Services(), content.Path());
  StartGame(world, {});
  // Twenty frames of a tenth of a second give the start two seconds in which to fail.
  for (int frame = 0; frame < 20; ++frame) {
    device.clock.Advance(0.1);
    world.Step();
  }
  EXPECT_TRUE(world.HasQuit());
  EXPECT_THAT(world.Failure(), HasSubstr("ShopData"));
  // A start that fails must not have written any settings.
  EXPECT_TRUE(device.store.committed.empty());
}

TEST(StartUp, TextsKeptForTheRunStayEnglishInAJapaneseGame) {
  const Game game({.tutorialDone = false, .language = "Japanese"});
  const std::string keptToast = Variables().TEXT_VIDEO_NOT_AVAILABLE;
  // The looked-up text follows the language while the kept one doesn't, so they differ in Japanese
  // and agree once the game is switched to English.
  EXPECT_NE(LocalizeMgr::GetLocalizeString("video_ads_error"), keptToast);

  Prefs().SetGameLanguage(Language::English);
  EXPECT_EQ(LocalizeMgr::GetLocalizeString("video_ads_error"), keptToast);
  // The keys count steps from 1 and the list from 0.
  EXPECT_EQ(LocalizeMgr::GetLocalizeString("tut_step_8"), Tutorial().TutDescriptions.at(7));
}

TEST(Delays, PausingHoldsGameTimeButNotRealTimeAndEachWayOutResumes) {
  Game game;
  GameMgr& gameMgr = GameMgr::Instance();
  for (Event<>* wayOut : {&Events().onResumeGame, &Events().onRestart, &Events().onLeaveGameplay}) {
    // The delays below hold a reference to this string, so each has to fire or be stopped before
    // the round ends.
    std::string fired;
    gameMgr.DelayAction(1, [&] { fired += "real "; });
    gameMgr.DelayActionUseCoroutine(1, [&] { fired += "game "; });
    // Stopped at once through its handle, so its word must never turn up.
    gameMgr.DelayActionUseCoroutine(1, [&] { fired += "stopped "; }).Stop();

    Events().onPauseGame();
    // Longer than the delay of one second, but only the delay in real time runs out during the
    // pause.
    game.Wait(1.1f);
    EXPECT_TRUE(Variables().isPauseGame);
    EXPECT_EQ(fired, "real ");

    (*wayOut)();
    // The delay in game time stood still and runs out now. The one in real time doesn't fire
    // again.
    game.Wait(1.1f);
    EXPECT_FALSE(Variables().isPauseGame);
    EXPECT_EQ(fired, "real game ");
  }
}

TEST(StoredSettings, TheGameStartsOnRubbishUnderEveryKeyAndLeavesItThere) {
  // Byte 0xFF never occurs in UTF-8, and the floats have no int to stand for them, so a plain cast
  // of one would be undefined.
  const SettingsStore::Value kRubbish[] = {"<\xff{", NAN, -INFINITY, 1e30f, INT_MAX, INT_MIN};
  for (const SettingsStore::Value& rubbish : kRubbish) {
    GameOptions options;
    for (const char* key :
         {"gold", "gem", "hint", "firstplay", "removeads", "darkmode", "tutorial", "PrefMusicVolume",
          "PrefSoundVolume", "LastDayClaimDailyReward", "CountDayClaimed", "cntFreeSpin", "cntAdsSpin",
          "lastdayspin", "GameLanguage", "RateGame", "datacategoriesServer", "CategoryUnlockHouse"}) {
      options.stored[key] = rubbish;
    }
    Game game(options);
    game.Wait(1);

    for (const auto& [group, decibels] : game.GetDevice().audio.volumes) {
      EXPECT_THAT(decibels, testing::AnyOf(0, -90));
    }
    // The bound leaves room to count on from this day without overflow.
    EXPECT_THAT(Prefs().CurrentDayDailyReward(), testing::AllOf(testing::Ge(0), testing::Lt(INT_MAX / 2)));
    EXPECT_FALSE(Prefs().DrakModeOn());

    // With no date to go by, a new day of the wheel begins.
    EXPECT_EQ(Prefs().CountAdsSpin(), 3);
    // A copy, so erasing from it leaves the device's store alone. Its size is compared first,
    // which shows that no key was added or lost.
    auto stored = game.GetDevice().store.committed;
    EXPECT_EQ(stored.size(), options.stored.size());
    // The new day rewrites these three. Every other key must still hold the rubbish, even though
    // the game read it as something usable.
    for (const char* key : {"cntFreeSpin", "cntAdsSpin", "lastdayspin"}) stored.erase(key);
    for (const auto& [key, value] : stored) {
      // Compared as printed text, because NAN isn't equal to itself.
      EXPECT_EQ(testing::PrintToString(value), testing::PrintToString(rubbish)) << key;
    }
  }
}

TEST(StoredSettings, ACountOfSpinsIsNeverNegativeAndSafeToAddTo) {
  const Game game;
  Prefs().SetCountFreeSpin(INT_MAX);
  Prefs().SetCountAdsSpin(INT_MIN);
  EXPECT_LT(Prefs().CountFreeSpin(), INT_MAX / 2);
  EXPECT_EQ(Prefs().CountAdsSpin(), 0);
}

TEST(StoredSettings, BalancesAnnounceEveryWriteAfterItAndNeverOverflow) {
  // With firstplay stored there is no bonus, so gold starts at 0.
  const Game game({.stored = {{"firstplay", 1}, {"gem", INT_MAX - 5}, {"hint", INT_MIN}}});
  std::vector<int> heard;
  // The listeners read the balance themselves, so an event sent before its write would be heard
  // with the old number.
  Events().onGoldChange.Add([&] { heard.push_back(Prefs().Gold()); });
  Events().onGemChange.Add([&] { heard.push_back(Prefs().Gem()); });
  Events().onHintChange.Add([&] { heard.push_back(Prefs().Hint()); });

  Prefs().AddGold(0);
  Prefs().AddGem(10);
  Prefs().AddHint(-1);
  // Adding 0 is announced too. INT_MAX - 5 + 10 stops at INT_MAX, and INT_MIN - 1 stays at
  // INT_MIN.
  EXPECT_THAT(heard, testing::ElementsAre(0, INT_MAX, INT_MIN));
}

TEST(StoredSettings, TheLanguageIsTheChosenOneOrElseTheDevices) {
  // Case doesn't matter in a stored name. A name that is no language of the game gives way to the
  // device's, and a device language the game lacks gives way to English.
  const struct {
    const char* stored;
    const char* device;
    Language expected;
  } kCases[] = {
      {"japanese", "English", Language::Japanese},
      {"English", "Japanese", Language::English},
      {"Klingon", "Japanese", Language::Japanese},
      {"", "French", Language::English},
  };
  for (const auto& [stored, device, expected] : kCases) {
    const Game game({.stored = {{"GameLanguage", stored}}, .language = device});
    EXPECT_EQ(Variables().currentLanguage, expected) << stored << " on " << device;
  }
}

TEST(Calendar, DatesAreStoredAsIsoTextAndAnyOtherTextIsTheMinimumDate) {
  const Game game;
  const DateTime leapDay{2024, 2, 29, 23, 5, 9};
  Prefs().SetLastDaySpin(leapDay);
  EXPECT_EQ(game.Stored<std::string>("lastdayspin"), "2024-02-29T23:05:09");
  EXPECT_EQ(Prefs().LastDaySpin(), leapDay);

  // Among these are a leap day in a common year, a month 13, a day 0, an hour 24 and a year 0.
  // "T-8" keeps the text at its full 19 characters, so a check of the length alone wouldn't catch
  // it.
  for (const char* text :
       {"", "05/03/2024 08:00:00", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-03-00T00:00:00",
        "2024-03-05T24:00:00", "2024-03-05T08:00:00Z", "0000-01-01T00:00:00", "2024-03-05T-8:00:00"}) {
    EXPECT_EQ(ParseDateTime(text), DateTime{}) << text;
  }
}

TEST(Calendar, TheWheelIsRefilledOnALaterCalendarDateOnly) {
  // Whole dates are compared, not hours or days of the month: two minutes across midnight refill
  // the wheel, 15 hours within a day don't. A clock set back by a day doesn't either.
  const struct {
    DateTime last, now;
    bool refilled;
  } kCases[] = {
      {{2024, 1, 31, 23, 59}, {2024, 2, 1, 0, 1}, true}, {{2024, 3, 5, 8}, {2024, 4, 5, 9}, true},
      {{2024, 3, 5, 8}, {2025, 3, 5, 7}, true},          {{}, {2024, 3, 1}, true},
      {{2024, 3, 5, 8}, {2024, 3, 5, 23}, false},        {{2024, 3, 5, 8}, {2024, 3, 4, 9}, false},
  };
  Game game;
  // All cases share one game, so each sets the counts and the last date anew.
  for (const auto& [last, now, refilled] : kCases) {
    SCOPED_TRACE(FormatDateTime(last) + " to " + FormatDateTime(now));
    Prefs().SetCountFreeSpin(0);
    Prefs().SetCountAdsSpin(0);
    Prefs().SetLastDaySpin(last);
    game.GetDevice().clock.SetNow(now);

    // This call does the refilling, so it has to come before the counts are read.
    EXPECT_EQ(Prefs().CheckLuckySpinAvailable(), refilled);
    EXPECT_EQ(Prefs().CountFreeSpin(), refilled ? 1 : 0);
    EXPECT_EQ(Prefs().CountAdsSpin(), refilled ? 3 : 0);
    EXPECT_EQ(Prefs().LastDaySpin(), refilled ? now : last);
  }
}

TEST(TutorialState, LocksWhatEachStepNeedsAndIsStoredOnlyAtItsEnd) {
  Game game({.tutorialDone = false});
  // One step forward and a restart must not count as having done the tutorial.
  Tutorial().NextStepTut();
  game.Step();
  game.Restart();

  std::string turning, pressing;
  for (Tutorial().StarTut(); Tutorial().isRunningTut; Tutorial().NextStepTut()) {
    ASSERT_FALSE(Prefs().IsTutorialDone());
    turning += Tutorial().isLockRotatePart ? 'x' : '.';
    // Reads the index and leaves 2 in its place, so that a -1 in the next round was set by that
    // step and not left over from this one.
    pressing += std::exchange(Tutorial().indexPartTut, 2) == -1 ? 'x' : '.';
  }
  // One character for each of the eight steps: turning is locked in the first, second and fifth.
  EXPECT_EQ(turning, "xx..x...");
  EXPECT_EQ(pressing, "..x..xxx");

  game.Step();
  game.Restart();
  EXPECT_FALSE(Tutorial().isRunningTut);
  EXPECT_EQ(Tutorial().maxStep, 0);
}

}  // namespace
}  // namespace kitbloom
