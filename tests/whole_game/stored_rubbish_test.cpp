// The real game, started on a store in which one key at a time holds rubbish.
#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/data/game_data_mgr.h"
#include "core/pool/prefabs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "monkey/invariants.h"
#include "player/home_player.h"
#include "player/slice_player.h"
#include "shop_popups/rewards/popup_luckyspin.h"
#include "shop_popups/rewards/popup_reward_free.h"

namespace kitbloom {
namespace {

using Value = SettingsStore::Value;
using Values = std::map<std::string, Value>;

/// A layered model, a slice model that is cut at random and one with an authored cut.
constexpr const char* kBegunModels[] = {"toadstool_glade", "apple", "watermelon"};
/// The sixth of the first slice category, where the first layered category has no model.
constexpr char kFreshModel[] = "grapes";

constexpr char kServerKey[] = "datacategoriesServer";
constexpr char kCutKey[] = "PrefFixedSliceModelwatermelon";
constexpr char kStatusOfCutKey[] = "PrefDataModelwatermelon";

constexpr const char* kKeys[] = {"gold",
                                 "gem",
                                 "hint",
                                 "firstplay",
                                 "removeads",
                                 "darkmode",
                                 "tutorial",
                                 "RateGame",
                                 "PrefMusicVolume",
                                 "PrefSoundVolume",
                                 "GameLanguage",
                                 "LastDayClaimDailyReward",
                                 "CountDayClaimed",
                                 "cntFreeSpin",
                                 "cntAdsSpin",
                                 "lastdayspin",
                                 "prizespin",
                                 "prizerewardfree",
                                 "CategoryUnlockHouse",
                                 "PrefDataModeltoadstool_glade",
                                 "PrefDataModelapple",
                                 kStatusOfCutKey,
                                 kCutKey,
                                 kServerKey};

/// Looks at every page and popup that reads the store, and places a part of each of the models.
Values Visit(const Values& stored, const std::vector<std::string>& models) {
  Game game({.stored = stored, .tutorialDone = false, .dailyRewardClaimed = false});
  Invariants invariants;
  game.afterFrame = [&] { invariants.Check(game.GetWorld()); };
  game.Wait(0.1f);
  if (Popups().CheckPopupActive(PopupName::UIDailyReward)) game.Back();
  for (const char* button : {"bt_dailyreward", "bt_spin", "bt_setting"}) {
    game.Tap(button);
    game.Wait(0.3f);
    // A prize that waits at the wheel is taken, so that one read from rubbish would pay.
    for (const char* take : {"popupReward/bt_skip", "popupReward/bt_collect"}) {
      if (game.IsVisible(take)) game.Tap(take);
    }
    game.Tap("bt_close");
  }
  for (const HomeTab tab : {HomeTab::Shop, HomeTab::MyWork, HomeTab::Slice, HomeTab::MyWork})
    OpenTab(game, tab);
  for (const std::string& key : models) {
    game.OpenModel(key);
    PlaceOnePartAndLeave(game);
  }
  // Only a new game asks how many pieces there should be.
  game.OpenModel(kFreshModel);
  SlicePlayer(game).WaitUntilReady();
  game.Quit();
  return {game.GetDevice().store.committed.begin(), game.GetDevice().store.committed.end()};
}

constexpr char kWaitingPrize[] = "6:1000";

/// What a visit leaves, with a prize waiting at the wheel again: so every other key is tried with one that
/// rubbish beside it must not lose.
Values SoundStore() {
  Values sound = Visit({{"gem", 40},
                        {"removeads", 1},
                        {"darkmode", 1},
                        {"tutorial", 1},
                        {"RateGame", 1},
                        {"PrefMusicVolume", -12.f},
                        {"GameLanguage", "Japanese"},
                        {"LastDayClaimDailyReward", "2025-06-10T08:00:00"},
                        {"CountDayClaimed", 9},
                        {"prizespin", kWaitingPrize},
                        // A prize here would open the free reward at the start, and only a claim closes it.
                        {"prizerewardfree", ""},
                        {"CategoryUnlockHouse", 1},
                        {kServerKey, ""}},
                       {std::begin(kBegunModels), std::end(kBegunModels)});
  sound[PrefsMgr::PrefPrizeSpin] = kWaitingPrize;
  return sound;
}

/// The document with one element's text at a time replaced by one that doesn't fit.
void AddMisfits(const std::string& xml, std::vector<Value>& rubbish) {
  for (std::size_t end = xml.find("</"); end != xml.npos; end = xml.find("</", end + 1)) {
    const std::size_t start = xml.rfind('>', end) + 1;
    const std::string text = xml.substr(start, end - start);
    std::vector<std::string> misfits = {"-1", "2147483647", text + ':' + text};
    if (text == "true" || text == "false") misfits = {text == "true" ? "false" : "true"};
    if (text.starts_with('(')) {
      const std::string rest = text.substr(text.find(')'));
      misfits = {"", text + ':' + text, "(0, 0, 0" + rest, "(1e38, -1e38, 1e38" + rest, "(nan, 1, 1" + rest};
    }
    for (const std::string& misfit : misfits)
      rubbish.emplace_back(xml.substr(0, start) + misfit + xml.substr(end));
  }
}

std::string ServerCatalogueWith(const std::string& number) {
  std::string fields;
  for (const char* name :
       {"maxMarkRotate", "minPartSclice", "maxPartSclice", "maxPartHidePreview", "priceGem"}) {
    fields += ",\"" + std::string(name) + "\":" + number;
  }
  const std::string category = R"({"conditionUnlock":)" + number + R"(,"indexImageBar":)" + number;
  // The server's model at a place that both catalogues have would give two models its key. Those without a
  // key are passed over.
  std::string nameless;
  for (int model = 0; model < 5; ++model) nameless += R"({"id":""},)";
  return R"({"categories":[)" + category + R"(,"models":[)" + nameless + R"({"id":")" + kFreshModel + '"' +
         fields + "}]}]}";
}

/// "index:amount" of a prize that doesn't fit the table by one: an index one past its end, and each amount
/// next to those that the first and the last prize can be.
std::vector<std::string> PrizesJustOutside(const std::string& key) {
  std::vector<std::string> prizes;
  const auto add = [&](std::size_t index, std::initializer_list<int> amounts) {
    for (const int amount : amounts) prizes.push_back(fmt::format("{}:{}", index, amount));
  };
  if (key == PrefsMgr::PrefPrizeSpin) {
    const auto& table = PopupLuckyspin::datarewards;
    add(std::size(table), {table[0].rewardValue});
    for (const std::size_t index : {std::size_t{0}, std::size(table) - 1}) {
      const int value = table[index].rewardValue;
      add(index, {value - 1, value + 1, 2 * value - 1, 2 * value + 1});
    }
  } else if (key == PrefsMgr::PrefPrizeRewardFree) {
    const auto& table = PopupRewardFree::dataRewards;
    add(std::size(table), {table[0].minValue});
    for (const std::size_t index : {std::size_t{0}, std::size(table) - 1})
      add(index, {table[index].minValue - 1, table[index].maxValue + 1});
  }
  return prizes;
}

std::vector<Value> RubbishFor(const std::string& key, const Value& sound) {
  std::vector<Value> rubbish = {"<\xff{%s\"", INT_MAX, INT_MIN, 1e30f, NAN};
  if (const auto* text = std::get_if<std::string>(&sound)) {
    rubbish.emplace_back(text->substr(0, text->size() / 2));
    AddMisfits(*text, rubbish);
  }
  if (key.starts_with("prize")) {
    // Lists that read, but fit no prize of either table.
    for (const char* prize : {"99:1", "0:999999", "-1:100", "0:-100", "1:2:3", "0:"})
      rubbish.emplace_back(prize);
    for (const std::string& prize : PrizesJustOutside(key)) rubbish.emplace_back(prize);
  }
  if (key == kServerKey) {
    for (const char* number : {"-2147483648", "2147483647"})
      rubbish.emplace_back(ServerCatalogueWith(number));
  }
  return rubbish;
}

class StoredRubbish : public testing::TestWithParam<const char*> {};

TEST_P(StoredRubbish, BothModesPlayAndNoOtherKeyIsHarmed) {
  const std::string key = GetParam();
  const Values sound = SoundStore();
  ASSERT_THAT(sound, testing::Each(testing::Key(testing::AnyOfArray(kKeys))));
  const std::vector<std::string> models = {kBegunModels[0], kBegunModels[key.ends_with("apple") ? 1 : 2]};
  // Rubbish where a prize is kept is no prize.
  Values baseline = sound;
  if (key.starts_with("prize")) baseline[key] = std::string();
  const Values expected = Visit(baseline, models);

  for (const Value& rubbish : RubbishFor(key, sound.at(key))) {
    SCOPED_TRACE(testing::PrintToString(rubbish));
    Values stored = sound;
    stored[key] = rubbish;
    Values found;
    ASSERT_NO_THROW(found = Visit(stored, models));
    for (const auto& [other, value] : sound) {
      // A game goes with its cut, and starts anew when that no longer fits.
      if (other == key || (key == kCutKey && other == kStatusOfCutKey)) continue;
      EXPECT_EQ(found.at(other), expected.at(other)) << other;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachKey, StoredRubbish, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param); });

TEST(Templates, EveryPopupNameAndPrefabNameHasOne) {
  const Game game;
  Resources& resources = game.GetWorld().GetResources();
  for (int i = 0; i < kPopupCount; ++i) {
    const Node* screen = resources.FindTemplate(ResourcePath(PopupName{i}));
    EXPECT_TRUE(screen && screen->Get<BaseUI>()) << ResourcePath(PopupName{i});
  }
  for (int i = 0; i <= static_cast<int>(PrefabName::TextMeshLayerPrefab); ++i) {
    EXPECT_TRUE(resources.FindTemplate(ResourcePath(PrefabName{i}))) << ResourcePath(PrefabName{i});
  }
}

}  // namespace
}  // namespace kitbloom
