/*
 * Supplies the price and the picture for the offer whose buy button ModelOffer handles. Present
 * runs from SetCallBack.
 */
#include "shop_popups/unlock/popup_buy_model.h"

#include "core/catalogue/catalogue_model.h"
#include "core/screens/ui_mgr.h"
#include "engine/ui/image.h"

namespace kitbloom {

void PopupBuyModel::OnCreated() {
  ModelOffer::OnCreated();
  Screens().popupBuyModel = *this;
}

void PopupBuyModel::SetlocalizeText() {
  Localize("bt_buy/txt", "get_art");
}

ModelOffer::Price PopupBuyModel::Present(CatalogueModel& model) {
  // Any other unlock type is priced in gold.
  const bool inGems = model.unlockType == UnlockModelType::UnlockGem;
  const int amount = inGems ? model.Info().priceGem : model.Info().priceGold;
  Find("bt_buy/priceGold").SetActive(!inGems);
  Find("bt_buy/priceGem").SetActive(inGems);
  SetText(inGems ? "priceGem/txt_pricegem" : "priceGold/txt_pricegold", std::to_string(amount));
  ShowPreview(model);
  return {amount, inGems};
}

void PopupBuyModel::ShowPreview(CatalogueModel& model) {
  // Set before the thumbnail is asked for, so that a callback that runs at once already finds its
  // own model here.
  dataSelectModel_ = &model;
  // Hides the picture of the model offered before until the new one has arrived.
  Find("img_preview").SetActive(false);
  // A thumbnail that has to be downloaded may come when the popup offers another model.
  model.GetSpriteUI([popup = Ref(this), &model](const Sprite& thumbnail) {
    if (!popup || popup->dataSelectModel_ != &model) return;
    Image& preview = popup->Find<Image>("img_preview");
    preview.SetSprite(thumbnail);
    preview.GetNode().SetActive(true);
  });
}

}  // namespace kitbloom
