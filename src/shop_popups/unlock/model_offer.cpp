/*
 * Holds the price and the two callbacks of the current offer and picks one of them when bt_buy is
 * tapped. SetCallBack has to be called for each showing, as OnHidden drops both callbacks.
 */
#include "shop_popups/unlock/model_offer.h"

#include "core/prefs_mgr.h"

namespace kitbloom {

void ModelOffer::SetCallBack(CatalogueModel& model, std::function<void()> done,
                             std::function<void()> failed) {
  callBackBuyDone_ = std::move(done);
  callBackBuyFailed_ = std::move(failed);
  price_ = Present(model);
}

void ModelOffer::OnHidden() {
  BaseUI::OnHidden();
  callBackBuyDone_ = nullptr;
  callBackBuyFailed_ = nullptr;
}

void ModelOffer::SetUIEvents() {
  Bind("bt_close", [this] { Despawn(); });
  Bind("bt_buy", [this] { Buy(); });
}

void ModelOffer::Buy() const {
  // Read at the tap, while the price dates from SetCallBack. A balance equal to the price is
  // enough.
  const int balance = price_.inGems ? Prefs().Gem() : Prefs().Gold();
  // A copy, since the action hides this popup and so ends the original.
  const std::function<void()> action = balance < price_.amount ? callBackBuyFailed_ : callBackBuyDone_;
  if (action) action();
}

}  // namespace kitbloom
