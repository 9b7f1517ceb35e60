// The home screen's header: the two counters, the reward buttons and their badges.
#include <algorithm>
#include <string>

#include "core/ads/ads_mgr.h"
#include "core/data/currency_type.h"
#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/services/analytics_log_mgr.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "home/home_popup.h"
#include "home/ui_main_home.h"
#include "shop_popups/rewards/popup_luckyspin.h"
#include "shop_popups/rewards/popup_reward_free.h"

namespace kitbloom {
namespace {

/// Real seconds, from the start to the popups that the home screen opens by itself.
constexpr float kStartPopupDelay = 0.5f;

bool IsDailyRewardDue() {
  return GameMgr::Instance().gameDataMgr->dataDailyReward.CheckDailyRewardAvailable();
}

void OfferFreeReward() {
  AnalyticsLogMgr::LogCustomEvent("watchRewardFree");
  Ads().OfferRewardVideo(CanvasType::CanvasPopupHome, [] { ShowHomePopup(PopupName::PopupRewardFree); });
}

}  // namespace

void UIMainHome::SetUpHeader() {
  const auto showDailyReward = [] { ShowHomePopup(PopupName::UIDailyReward); };
  Bind("bt_setting", [] { ShowHomePopup(PopupName::UISetting); });
  Bind("bt_spin", [] { ShowHomePopup(PopupName::PopupLuckySpin); });
  Bind("bt_dailyreward", showDailyReward);
  Bind("bt_rewardfree", OfferFreeReward);

  // A prize that a game left untaken is offered first, and so lies under the daily reward.
  if (PopupRewardFree::KeptPrize()) {
    GameMgr::Instance().DelayAction(kStartPopupDelay, [] { ShowHomePopup(PopupName::PopupRewardFree); });
  }
  if (IsDailyRewardDue()) GameMgr::Instance().DelayAction(kStartPopupDelay, showDailyReward);
  // The day's spins are counted in from the start. The badge follows when home is shown.
  Prefs().CheckLuckySpinAvailable();
}

// A day can begin while the game waits in the background.
void UIMainHome::OnApplicationResume() {
  UpdateDailyRewardBadge();
  UpdateLuckySpinBadge();
}

void UIMainHome::UpdateDailyRewardBadge() const {
  effectRewardDaily->SetActive(IsDailyRewardDue());
}

// A prize that waits at the wheel calls the player there as a spin does.
void UIMainHome::UpdateLuckySpinBadge() const {
  effectLuckySpin->SetActive(Prefs().IsLuckySpinLeft() || PopupLuckyspin::KeptPrize());
}

void UIMainHome::Counter::Attach(Node& pill, std::string_view textName) {
  text = FindIn<Text>(pill, textName);
  animator = pill.Require<Animator>();
  icon = FindIn(pill, "icon_currency");
}

void UIMainHome::Counter::Show(int amount) {
  shown = amount;
  text->SetText(std::to_string(amount));
}

void UIMainHome::StartCounters() {
  posGoldIconBar = gold_.icon->Position();
  posGemIconBar = gem_.icon->Position();
  gold_.Show(Prefs().Gold());
  gem_.Show(Prefs().Gem());
}

void UIMainHome::AddDelegateEvent() {
  HomeScreen::AddDelegateEvent();
  Subscribe(Events().onGoldChange, &UIMainHome::UpdateUIGold);
  Subscribe(Events().onGemChange, &UIMainHome::UpdateUIGem);
}

void UIMainHome::UpdateUIGold() {
  gold_.Show(std::min(gold_.shown, Prefs().Gold()));
}

void UIMainHome::UpdateUIGem() {
  gem_.Show(std::min(gem_.shown, Prefs().Gem()));
}

UIMainHome::Counter* UIMainHome::CounterOf(CurrencyType currencyType) {
  if (currencyType == CurrencyType::Gold) return &gold_;
  return currencyType == CurrencyType::Gem ? &gem_ : nullptr;
}

void UIMainHome::RunEffectCurrencyChange(CurrencyType currencyType, int valueAdd) {
  Counter* counter = CounterOf(currencyType);
  if (!counter) return;
  counter->Show(SaturatedSum(counter->shown, valueAdd));
  counter->animator->Play("bounce");
}

int UIMainHome::GetValueCurrencyUI(CurrencyType currencyType) const {
  if (currencyType == CurrencyType::Gold) return gold_.shown;
  return currencyType == CurrencyType::Gem ? gem_.shown : 0;
}

void UIMainHome::SetFakeValue(CurrencyType currencyType, int valueChange) {
  const int balance = currencyType == CurrencyType::Gold ? Prefs().Gold() : Prefs().Gem();
  if (Counter* counter = CounterOf(currencyType)) counter->Show(balance - valueChange);
}

}  // namespace kitbloom
