// What a tap on a card leads to, and the breaking of the locks on cards and rows.
#include "core/ads/ads_mgr.h"
#include "core/catalogue/catalogue.h"
#include "core/data/currency_type.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/services/analytics_log_mgr.h"
#include "engine/motion/animator.h"
#include "home/catalogue/catalogue_tab.h"
#include "home/home_popup.h"
#include "shop_popups/unlock/model_offer.h"

namespace kitbloom {
namespace {

// Seconds of game time.
constexpr float kBreakSeconds = 1.5f;
constexpr float kBreakSecondsAfterVideo = 2;
constexpr float kPauseBeforeRowBreaks = 0.5f;

// Whatever is not gold is taken from the gems. The balance is not tested here.
void Spend(CurrencyType currency, int price) {
  currency == CurrencyType::Gold ? Prefs().AddGold(-price) : Prefs().AddGem(-price);
}

void BreakLock(const Node& lock) {
  lock.FindBelow<Animator>()->Play(CatalogueTab::StateAnimator_BreakLock);
}

void RunEffectUnlockModel(const Ref<Node>& go_lock, float timeAnimate) {
  // UpdateUIModel has just hidden the lock of the unlocked card, so it is shown again for as long
  // as it breaks. The delayed call keeps its own copy of the Ref, since the parameter is gone by
  // then.
  go_lock->SetActive(true);
  BreakLock(*go_lock);
  GameMgr::Instance().DelayActionUseCoroutine(timeAnimate, [go_lock] { go_lock->SetActive(false); });
}

}  // namespace

void CatalogueTab::OnClickItemModel(int indexCate, int indexModel) const {
  // While this page slides away the mode is already the other tab's, where the indexes name another model.
  if (Variables().playMode != mode_) return;
  const ViewCategoryUI& row = viewCategories_[indexCate];
  const ViewModelUI& card = row.modelItems[indexModel];
  const CatalogueModel& model = *card.model;
  if (!row.category->isUnlock) {
    ShowHomePopup(PopupName::PopupUnlockPreCategory);
    DescribeLock(model);
  } else if (model.IsOpen()) {
    PlayModel(model);
  } else if (model.unlockType == UnlockModelType::RewardVideo) {
    SellForVideo(card);
  } else {
    // What is neither for a video nor for gold is priced in gems.
    const bool inGold = model.unlockType == UnlockModelType::UnlockGold;
    Sell(card, PopupName::PopupBuyModel, inGold ? CurrencyType::Gold : CurrencyType::Gem,
         inGold ? model.Info().priceGold : model.Info().priceGem);
  }
}

// The popup only tests the balance.
void CatalogueTab::Sell(const ViewModelUI& card, PopupName name, CurrencyType currency, int price) const {
  // These callbacks run after Sell has returned, so the name and the price are copied. The card is
  // held by reference: it lives in its row's modelItems, which must not be resized while the popup
  // can still answer.
  const auto done = [this, &card, name, currency, price] {
    Spend(currency, price);
    UnlockModel(card, kBreakSeconds);
    Popups().HidePopUp(name);
  };
  const auto failed = [name] {
    ShowHomePopup(PopupName::PopupNotEnoughMoney);
    Popups().HidePopUp(name);
  };
  ShowHomePopup(name).Require<ModelOffer>().SetCallBack(*card.model, done, failed);
}

void CatalogueTab::SellForVideo(const ViewModelUI& card) const {
  AnalyticsLogMgr::LogCustomEvent("WatchVideoUnlock");
  // The gold price here is the one set for models that are unlocked by video, not priceGold.
  const auto sellForGold = [this, &card] {
    Sell(card, PopupName::PopupVideoNotAvailable, CurrencyType::Gold,
         card.model->Info().priceGoldUnlockVideo);
  };
  Ads().OfferRewardVideo([this, &card] { CountVideo(card); }, sellForGold);
}

void CatalogueTab::CountVideo(const ViewModelUI& card) const {
  int& watched = card.model->Status().cntWatchVideo;
  // The price may have been lowered to what was watched already, or less.
  if (watched >= card.model->Info().priceWatchvideo - 1) return UnlockModel(card, kBreakSecondsAfterVideo);
  ++watched;
  card.model->SaveStatusModel();
  card.ShowVideoCount();
}

// The unlock is saved before the effect starts, so leaving halfway costs only the animation.
// UpdateUIModel reads the status, and so has to follow the change.
void CatalogueTab::UnlockModel(const ViewModelUI& card, float timeAnimate) const {
  card.model->Status().isUnlock = true;
  card.model->SaveStatusModel();
  UpdateUIModel(card);
  RunEffectUnlockModel(card.go_lock, timeAnimate);
}

void CatalogueTab::OnShown() {
  BaseUI::OnShown();
  for (const ViewCategoryUI& row : viewCategories_) {
    // Closed rows are left out, as OnClickCategory asks for their thumbnails when they open.
    if (row.isExpand) ShowThumbnails(row);
  }
  const int index = Variables().indexNewCategoryUnlock;
  // Index 0 counts as no news, like the -1 that OnHidden leaves behind. The mode is compared
  // because both tabs read the same variables.
  if (index <= 0 || index >= std::ssize(viewCategories_) || Variables().modeNewCategoryUnlock != mode_)
    return;
  RunEffectUnlockCategory(index, kBreakSeconds);
  PointOutCategory(index);
}

void CatalogueTab::OnHidden() {
  BaseUI::OnHidden();
  // Forgotten on leaving, so that the next showing does not play the same unlock again.
  Variables().indexNewCategoryUnlock = -1;
}

void CatalogueTab::RunEffectUnlockCategory(int indexcate, float timeAnimate) const {
  const Ref<Node> lock = viewCategories_[indexcate].go_lock;
  LockUICategory(indexcate);
  GameMgr& gameMgr = GameMgr::Instance();
  // Both delays count from now: with a timeAnimate of 1.5 the lock starts to break after 0.5
  // seconds, and the row is drawn open after 2.
  gameMgr.DelayActionUseCoroutine(kPauseBeforeRowBreaks, [lock] { BreakLock(*lock); });
  gameMgr.DelayActionUseCoroutine(kPauseBeforeRowBreaks + timeAnimate,
                                  [this, indexcate] { UnlockUICategory(indexcate); });
}

}  // namespace kitbloom
