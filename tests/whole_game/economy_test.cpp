#include <algorithm>

#include <gtest/gtest.h>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "player/home_player.h"

namespace kitbloom {
namespace {

constexpr float kPopInSeconds = 0.4f;
/// Long enough for a new category's banner to come and go.
constexpr float kCelebrationSeconds = 5;

int GoldPrice(const CatalogueModel& model) {
  if (model.IsOpen()) return 0;
  return model.unlockType == UnlockModelType::RewardVideo ? model.Info().priceGoldUnlockVideo
                                                          : model.Info().priceGold;
}

bool IsAffordable(const CatalogueModel& model) {
  return model.IsOpen() || (GoldPrice(model) <= Prefs().Gold() && model.Info().priceGem <= Prefs().Gem());
}

/// The cheapest model that the player can afford in the last category that is open; null when there is none,
/// or when the catalogue's end has been reached and one of its models finished.
CatalogueModel* NextModel(const Catalogue& catalogue) {
  int last = 0;
  while (last + 1 < catalogue.maxCategory && catalogue.GetDataCategory(last + 1).isUnlock) ++last;
  if (catalogue.dataCategories.back()->cntModelComplete > 0) return nullptr;
  CatalogueModel* cheapest = nullptr;
  for (const auto& model : catalogue.GetDataCategory(last).dataModels) {
    if (model->IsFinished() || !IsAffordable(*model)) continue;
    if (!cheapest || GoldPrice(*model) < GoldPrice(*cheapest)) cheapest = model.get();
  }
  return cheapest;
}

void TapInPopup(Game& game, const char* button) {
  game.Wait(kPopInSeconds);
  game.Tap(button);
}

void BuyAndWin(Game& game, const CatalogueModel& model) {
  if (!model.IsOpen()) {
    TapCard(game, model.key_model);
    TapInPopup(game, "bt_buy");
  }
  TapCard(game, model.key_model);
  WinAndComeHome(game);
  game.Wait(kCelebrationSeconds);
  if (Popups().CheckPopupActive(PopupName::PopupRate)) game.Tap("bt_later");
}

// No wheel, no replay and no shop either: only first victories and the daily reward pay.
TEST(Economy, APlayerWhoNeverSeesAVideoFinishesAModelInTheLastCategoryOfBothCatalogues) {
  Game game({.dailyRewardClaimed = false, .network = false});
  const auto isAtEnd = [](PlayMode mode) {
    return CatalogueOf(mode).dataCategories.back()->cntModelComplete > 0;
  };
  const int mostDays = GameMgr::Instance().gameDataMgr->dataDailyReward.maxDayLoop;

  int day = 1;
  for (;; ++day) {
    ASSERT_LE(day, mostDays) << "with " << Prefs().Gold() << " gold and " << Prefs().Gem() << " gems";
    TapInPopup(game, "bt_collect");
    game.Back();
    for (const PlayMode mode : kBothModes) {
      while (const CatalogueModel* model = NextModel(CatalogueOf(mode))) BuyAndWin(game, *model);
    }
    if (std::ranges::all_of(kBothModes, isAtEnd)) break;
    game.Quit();
    game.GetDevice().clock.SkipDays(1);
    game.Restart();
  }
  RecordProperty("days", day);
  EXPECT_TRUE(game.GetDevice().ads.shown.empty());
}

// A chain of purchases that ends with no less of either currency, and more of something, exists only if two
// packs, bought in some proportion, make one.
TEST(Economy, NoChainOfShopPurchasesMakesAProfit) {
  const Game game;
  const auto& packs = GameMgr::Instance().gameDataMgr->dataShop.m_datashop.packs;
  for (const DataShop::DataItemShop& a : packs) {
    const long gold = a.rewardGold - a.priceGold, gems = a.rewardGem - a.priceGem;
    EXPECT_TRUE(gold < 0 || gems < 0) << a.idPack << " costs nothing";
    for (const DataShop::DataItemShop& b : packs) {
      const long goldBack = b.rewardGold - b.priceGold, gemsBack = b.rewardGem - b.priceGem;
      if (gems <= 0 || goldBack <= 0) continue;
      EXPECT_LT(gems * goldBack, gold * gemsBack) << a.idPack << ", then " << b.idPack;
    }
  }
}

}  // namespace
}  // namespace kitbloom
