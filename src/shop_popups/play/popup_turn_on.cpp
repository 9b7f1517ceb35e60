/*
 * Sells one action for gold. SetCallback must come before the popup is used, as it supplies the
 * action and the price; until then the price is 0 and there is nothing to run.
 */
#include "shop_popups/play/popup_turn_on.h"

#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"

namespace kitbloom {

void AidOffer::SetCallback(std::function<void()> action, int priceGold) {
  callBackBuyDone_ = std::move(action);
  priceGoldUnlock_ = priceGold;
  SetText("txt_pricegold", std::to_string(priceGold));
}

void AidOffer::SetUIEvents() {
  Bind("bt_close", [this] { Despawn(); });
  Bind("bt_buy", [this] { Buy(); });
}

void AidOffer::SetlocalizeText() {
  Localize("txt_content", "video_ads_error");
  Localize("txt_unlock", unlockKey_);
}

void AidOffer::Buy() const {
  // Checked at the press, against the balance of that moment. Exactly the price is enough: 100
  // gold buys at 100 and leaves 0. On a refusal the popup stays open.
  if (Prefs().Gold() < priceGoldUnlock_) {
    return Popups().ShowPopupText("Not enough gold!", CanvasType::CanvasPopupGameplay);
  }
  Prefs().AddGold(-priceGoldUnlock_);
  // An empty action is skipped, though the gold has been taken by then.
  if (callBackBuyDone_) callBackBuyDone_();
  Despawn();
}

void PopupTurnOnPreview::OnCreated() {
  AidOffer::OnCreated();
  Screens().popupTurnOnPreview = *this;
}

void PopupTurnOnEasyMode::OnCreated() {
  AidOffer::OnCreated();
  Screens().popupTurnOnEasyMode = *this;
}

}  // namespace kitbloom
