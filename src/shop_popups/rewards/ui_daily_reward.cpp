/*
 * Shows one week of the reward table and pays out the day that is due. The number of days claimed
 * so far, kept in the preferences, decides which week is shown and which day in it is next.
 * SetDataToView derives both and fills the page, while ShowAvailable switches only the buttons and
 * the highlight. Claim pays through the derived day's view, then moves the stored count and date
 * on.
 */
#include "shop_popups/rewards/ui_daily_reward.h"

#include "core/ads/ads_mgr.h"
#include "core/calendar.h"
#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/home_screen.h"
#include "core/screens/ui_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/ui/text.h"
#include "shop_popups/rewards/payout.h"

namespace kitbloom {
namespace {

const DailyRewardMgr& Table() {
  return GameMgr::Instance().gameDataMgr->dataDailyReward;
}

// Expects a child named after the currency and a text named "txt_" plus that name; an amount of
// zero hides the currency's child.
void ShowAmount(const Node& day, const std::string& currency, int amount) {
  FindIn<Text>(day, "txt_" + currency).SetText(GainText(amount));
  FindIn(day, currency).SetActive(amount > 0);
}

}  // namespace

void UIDailyReward::OnCreated() {
  BaseUI::OnCreated();
  // Fills the page even when no reward waits, since Refresh would then only switch the buttons and
  // leave the days without their amounts.
  SetDataToView();
}

void UIDailyReward::OnShown() {
  BaseUI::OnShown();
  Refresh();
}

void UIDailyReward::SetUIEvents() {
  Bind("bt_close", [this] { Despawn(); });
  Bind("bt_collect", [this] { Claim(1); });
  Bind("bt_x2Reward", [this] { Ads().OfferRewardVideo(CanvasType::CanvasPopupHome, [this] { Claim(2); }); });
}

void UIDailyReward::SetlocalizeText() {
  Localize("txt_title", "daily_reward");
  SetText("txt_x2reward", "x2 " + LocalizeMgr::GetLocalizeString("reward"));
  Localize("txt_collect", "collect");
  Localize("txt_collected", "collected");
  LabelDays();
}

Node& UIDailyReward::DayView(int index) const {
  return Find("rewards").Child(index);
}

void UIDailyReward::Refresh() {
  Table().CheckDailyRewardAvailable() ? SetDataToView() : ShowAvailable(false);
}

void UIDailyReward::SetDataToView() {
  const DailyRewardMgr& table = Table();
  const int claimed = Prefs().CurrentDayDailyReward();
  // With 17 days claimed the index is 3 and the page starts after day 14: it shows days 15 to 21,
  // the first three marked as claimed. The count itself never wraps here; only the lookup in the
  // table does, by maxDayLoop.
  indexCurrentDayInview_ = claimed % maxDayInView;
  firstDayInView_ = claimed - indexCurrentDayInview_;

  for (int i = 0; i < maxDayInView; ++i) {
    const Reward& reward = table.dailyReward.days[(firstDayInView_ + i) % table.maxDayLoop];
    const Node& view = DayView(i);
    ShowAmount(view, "gold", reward.rewardGold);
    ShowAmount(view, "gem", reward.rewardGem);
    ShowAmount(view, "hint", reward.rewardHint);
    FindIn(view, "Claimed").SetActive(i < indexCurrentDayInview_);
    // Clears the highlight on all seven days, as ShowAvailable touches only the current one and an
    // earlier day may still be lit.
    FindIn(view, "highLight").SetActive(false);
  }
  LabelDays();
  ShowAvailable(table.CheckDailyRewardAvailable());
}

void UIDailyReward::LabelDays() const {
  const std::string& day = LocalizeMgr::GetLocalizeString("day");
  for (int i = 0; i < maxDayInView; ++i) {
    FindIn<Text>(DayView(i), "txt_day").SetText(day + ' ' + std::to_string(firstDayInView_ + i + 1));
  }
}

void UIDailyReward::ShowAvailable(bool available) const {
  Find("bt_x2Reward").SetActive(available);
  Find("bt_collect").SetActive(available);
  Find("go_collected").SetActive(!available);
  FindIn(DayView(indexCurrentDayInview_), "highLight").SetActive(available);
}

void UIDailyReward::Claim(int factor) {
  // Comes before the check and the payout, so the buttons are gone whichever way the claim ends.
  ShowAvailable(false);
  // The clock may have been set back since the page was filled.
  if (!Table().CheckDailyRewardAvailable()) return;

  const Node& view = DayView(indexCurrentDayInview_);
  FindIn(view, "Claimed").SetActive(true);
  const Reward& reward = Table().GetRewardCurrentDay();
  Pay(CurrencyType::Gold, factor * reward.rewardGold, FindIn(view, "txt_gold").Position());
  Pay(CurrencyType::Gem, factor * reward.rewardGem, FindIn(view, "txt_gem").Position());
  PayHintsInFlight(factor * reward.rewardHint);

  // indexCurrentDayInview_ is left as it is and so points at the day just taken until
  // SetDataToView derives it anew. After the seventh claim the count is 7, which would already
  // give index 0 on the next page.
  Prefs().SetCurrentDayDailyReward(Prefs().CurrentDayDailyReward() + 1);
  Prefs().SetLastDayClaimDaily(LocalNow());
  if (const HomeScreen* home = Screens().uIMainHome.Get()) home->effectRewardDaily->SetActive(false);
}

}  // namespace kitbloom
