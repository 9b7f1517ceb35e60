/*
 * Checks how the tables of the package are read and what the game answers from them: faults in
 * files, translated names, the daily reward and the shop. The tests run on DataFixture's small
 * package, except the last, which points the fixture at the real content folder. Files are read
 * during the start, so a test rewrites them first and starts afterwards.
 */
#include "core/data/data_fixture.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/resources/files.h"

namespace kitbloom {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Tables = DataFixture;

TEST_F(Tables, ABrokenFileStopsTheStartAndIsNamedWithItsFault) {
  const struct {
    // The path is kept apart from its extension because the failure is searched for the path
    // alone. A null text means that the file is deleted instead of rewritten.
    std::string path, extension;
    const char* text;
    const char* fault;
  } cases[] = {
      {"ShopData", ".xml", nullptr, "missing"},
      {"ShopData", ".xml", "<DataShop><Pack id='a'>", "no XML"},
      {"ShopData", ".xml", "<DataShop><Pack/></DataShop>", "no id"},
      {"ShopData", ".xml", "<DataShop><Pack id='a'/><Pack id='a'/></DataShop>", "\"a\" comes twice"},
      {"DailyRewardData", ".xml", "<DailyReward/>", "no <Day>"},
      {"DailyRewardData", ".xml", "<DailyReward><Day><RewardGem>x</RewardGem></Day></DailyReward>",
       "<RewardGem>"},
      {"localizekitbloom", ".csv", "", "no header"},
      {"localizekitbloom", ".csv", "key,jp,jp", "\"jp\" twice"},
      {"localizekitbloom", ".csv", "key,en_us\na,A\n,B", "row 3 has no key"},
      {"localizekitbloom", ".csv", "key,en_us\na,A\na,B", "\"a\" comes twice"},
      {"DataCategoryV1/Sky", ".xml", "<ModelInfo/>", "<CategoryInfo>"},
      {"DataCategoryV2/Great Britain", ".xml", nullptr, "missing"},
      {"ModelV1/Info/leek", ".xml", "<ModelInfo><IsNew>yes</IsNew></ModelInfo>", "<IsNew>"},
      {"ModelV2/Info/hut", ".json", "", "no JSON"},
      {"ModelV2/Info/hut", ".json", R"({"priceGem": "5"})", "priceGem"},
  };
  for (const auto& [path, extension, text, fault] : cases) {
    const std::string file = path + extension;
    // Keeps the good text so that it can be put back after the case. Each start then meets a
    // single fault, and the last check shows that nothing broken was left behind.
    const std::string sound = ReadWholeFile(content / file);
    text ? Package(file, text) : Unpackage(file);
    EXPECT_THAT(FailureOfStart(), AllOf(HasSubstr(path), HasSubstr(fault)));
    Package(file, sound);
  }
  EXPECT_EQ(FailureOfStart(), "");
}

TEST_F(Tables, TextsFollowTheLanguageAndFallBackOnEnglish) {
  StartAndLoad();
  EXPECT_EQ(LocalizeMgr::GetLocalizeString("apple"), "Red apple");
  // The language changes after loading, so names have to be looked up when they are asked for. The
  // apple has a Japanese text, Fruits has an empty cell and gives the English one, and the tree
  // isn't in the table and shows the name from its own file.
  game->generalVariables->currentLanguage = Language::Japanese;
  EXPECT_EQ(Slices().GetDataModel(0, 0).DisplayName(), "りんご");
  EXPECT_EQ(Slices().GetDataCategory(0).DisplayName(), "Fruit");
  EXPECT_EQ(Layered().GetDataModel(0, 0).DisplayName(), "Tree");
  // Keys are case-sensitive: "Apple" is the model's name, while the key is "apple".
  EXPECT_THROW(LocalizeMgr::GetLocalizeString("Apple"), std::out_of_range);
}

TEST_F(Tables, TheDailyRewardComesOnEachLaterDateAndLoops) {
  Package("DailyRewardData.xml",
          "<DailyReward><Day><RewardGold>1</RewardGold></Day><Day><RewardGold>2</RewardGold></Day>"
          "<Day><RewardGold>3</RewardGold></Day></DailyReward>");
  Start();
  const DailyRewardMgr& daily = game->gameDataMgr->dataDailyReward;
  EXPECT_TRUE(daily.CheckDailyRewardAvailable());

  game->prefsMgr->SetLastDayClaimDaily({2025, 3, 5, 8});
  // Calendar dates count, not spans of 24 hours. After a claim at 8:00 on 5 March, 23:00 that day
  // is too early but 0:01 on the next is enough. 5 April shows that the day number alone doesn't
  // decide, and a clock set back to 4 March gives nothing.
  const std::pair<DateTime, bool> moments[] = {{{2025, 3, 5, 23}, false},
                                               {{2025, 3, 6, 0, 1}, true},
                                               {{2025, 4, 5, 9}, true},
                                               {{2025, 3, 4, 9}, false}};
  for (const auto& [now, available] : moments) {
    device.clock.SetNow(now);
    EXPECT_EQ(daily.CheckDailyRewardAvailable(), available) << now.month << '/' << now.day;
  }

  // The count of claimed days wraps around the three days: 7 leaves 1, the second day, which pays
  // 2 gold. A negative count must give the first day, although the C++ remainder of -5 by 3 is -2.
  for (const auto& [claimed, gold] : {std::pair{0, 1}, {2, 3}, {3, 1}, {7, 2}, {-5, 1}}) {
    device.store.Set("CountDayClaimed", claimed);
    EXPECT_EQ(daily.GetRewardCurrentDay().rewardGold, gold) << claimed;
  }
}

TEST_F(Tables, TheShippedOnesHaveWholeWeeksAndNoProfitableChainOfPurchases) {
  contentFolder = FindContentFolder();
  Start();
  EXPECT_EQ(game->gameDataMgr->dataDailyReward.maxDayLoop % 7, 0);

  const DataShop& shop = game->gameDataMgr->dataShop;
  EXPECT_THROW(shop.GetPackByID("gold 0"), std::out_of_range);
  EXPECT_TRUE(shop.GetPackByID("remove ads").rewardRemoveAds);
  for (const auto& pack : shop.m_datashop.packs) {
    SCOPED_TRACE(pack.idPack);
    // Comparing two truth values for inequality demands exactly one of them: a pack costs either
    // gold or gems. The next line likewise wants either the removal of adverts or some amount,
    // never both.
    EXPECT_NE(pack.priceGold > 0, pack.priceGem > 0);
    EXPECT_NE(pack.rewardRemoveAds, pack.rewardGold + pack.rewardGem + pack.rewardHint > 0);
    EXPECT_EQ(pack.priceGold * pack.rewardGold + pack.priceGem * pack.rewardGem, 0);
    for (const auto& back : shop.m_datashop.packs) {
      if (pack.priceGold == 0 || back.priceGem == 0) continue;
      // Buying gems for gold and then gold for those gems must lose. If 100 gold buys 5 gems and
      // 10 gems buy 150 gold, then 5 * 150 = 750 is below 100 * 10 = 1000, and the 100 gold come
      // back as 75. Multiplying crosswise avoids rounding in a division.
      EXPECT_LT(pack.rewardGem * back.rewardGold, pack.priceGold * back.priceGem) << back.idPack;
    }
  }
}

}  // namespace
}  // namespace kitbloom
