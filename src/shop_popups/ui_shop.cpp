/*
 * Fills the shop's items from the pack table and handles their purchases. GetAllComponents
 * collects the item nodes in itemShops_, which the button wiring and SetDataToUI both walk. An
 * item's node name is the key to its pack, so prices and rewards are looked up by name and not by
 * position. Buy takes the price from the preferences and hands over the reward, and the balance
 * labels follow the change events.
 */
#include "shop_popups/ui_shop.h"

#include "core/ads/ads_mgr.h"
#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop_popups/rewards/payout.h"

namespace kitbloom {
namespace {

const DataShop& Table() {
  return GameMgr::Instance().gameDataMgr->dataShop;
}

void ShowPrice(const Node& item, bool inGems, int price) {
  // SetDataToUI calls this once per currency. For a pack at 200 gold and 0 gems the second call
  // returns here and leaves the gold price standing.
  if (price <= 0) return;
  FindIn(item, "priceGold").SetActive(!inGems);
  FindIn(item, "priceGem").SetActive(inGems);
  FindIn<Text>(item, inGems ? "txt_priceGem" : "txt_priceGold").SetText(std::to_string(price));
}

void ClaimReward(const DataShop::DataItemShop& pack, Vec3 from) {
  if (pack.rewardGold > 0) Pay(CurrencyType::Gold, pack.rewardGold, from);
  if (pack.rewardGem > 0) Pay(CurrencyType::Gem, pack.rewardGem, from);
  if (pack.rewardHint > 0) PayHintsInFlight(pack.rewardHint);
  if (pack.rewardRemoveAds) {
    Prefs().SetRemoveAds(true);
    Ads().HideBanner();
  }
}

/// Each price that the pack has is a purchase of its own.
void Buy(const Node& item) {
  const DataShop::DataItemShop& pack = Table().GetPackByID(item.Name());
  // A price of zero or less means no sale in that currency. At a price of 200, a balance of 150
  // opens the `whenShort` popup and takes nothing, while 200 or more is charged through `add` with
  // -200 before the reward is paid.
  const auto buyFor = [&](int price, int balance, void (PrefsMgr::*add)(int), PopupName whenShort) {
    if (price <= 0) return;
    if (balance < price) {
      Popups().ShowPopup(whenShort, CanvasType::CanvasPopupHome);
      return;
    }
    (Prefs().*add)(-price);
    ClaimReward(pack, FindIn(item, "bt_buy").Position());
  };
  buyFor(pack.priceGold, Prefs().Gold(), &PrefsMgr::AddGold, PopupName::PopupNotEnoughGold);
  buyFor(pack.priceGem, Prefs().Gem(), &PrefsMgr::AddGem, PopupName::PopupNotEnoughGem);
}

}  // namespace

void UIShop::OnCreated() {
  BaseUI::OnCreated();
  // Walks itemShops_, so GetAllComponents must have run by now; with an empty list no item would
  // be filled.
  SetDataToUI();
  Screens().uIShop = *this;
}

void UIShop::OnShown() {
  BaseUI::OnShown();
  UpdateUIGold();
  UpdateUIGem();
}

void UIShop::GetAllComponents() {
  const Node& items = Find("ContentItems");
  for (int i = 0; i < std::ssize(Table().m_datashop.packs); ++i) itemShops_.emplace_back(items.Child(i));
}

void UIShop::SetUIEvents() {
  // The lambda holds its own copy of the Ref, as the loop's reference ends with each pass.
  for (const Ref<Node>& item : itemShops_)
    FindIn<Button>(*item, "bt_buy").onClick.Add([item] { Buy(*item); });
}

void UIShop::SetlocalizeText() {
  // This pack shows words in place of an amount. SetDataToUI writes txt_reward only for amounts
  // above zero, so it leaves the words alone on a pack that has none.
  if (const Node* item = Find("ContentItems").FindChild(kRemoveAdsPack)) {
    FindIn<Text>(*item, "txt_reward").SetText(LocalizeMgr::GetLocalizeString("remove_ads"));
  }
}

void UIShop::AddDelegateEvent() {
  BaseUI::AddDelegateEvent();
  Subscribe(Events().onGoldChange, &UIShop::UpdateUIGold);
  Subscribe(Events().onGemChange, &UIShop::UpdateUIGem);
}

void UIShop::UpdateUIGold() {
  SetText("currency_gold/txt_gold", std::to_string(Prefs().Gold()));
}

void UIShop::UpdateUIGem() {
  SetText("currency_gem/txt_gem", std::to_string(Prefs().Gem()));
}

void UIShop::SetDataToUI() const {
  for (const Ref<Node>& item : itemShops_) {
    const DataShop::DataItemShop& pack = Table().GetPackByID(item->Name());
    ShowPrice(*item, false, pack.priceGold);
    ShowPrice(*item, true, pack.priceGem);
    for (int amount : {pack.rewardGold, pack.rewardGem, pack.rewardHint}) {
      // All three amounts share one label, so zeros are skipped: for a pack of 50 gems, the hint
      // amount of 0 must not replace the 50.
      if (amount > 0) FindIn<Text>(*item, "txt_reward").SetText(GainText(amount));
    }
  }
}

}  // namespace kitbloom
