/*
 * Shows a model's gold price and hands it to ModelOffer.
 */
#include "shop_popups/unlock/popup_video_not_available.h"

#include "core/catalogue/catalogue_model.h"
#include "core/screens/ui_mgr.h"

namespace kitbloom {

void PopupVideoNotAvailable::OnCreated() {
  ModelOffer::OnCreated();
  Screens().popupVideoNotAvailable = *this;
}

void PopupVideoNotAvailable::SetlocalizeText() {
  Localize("txt_content", "video_ads_error");
  Localize("txt_unlock", "unlock_now");
}

// The text and the returned price come from the same value, so the player sees the amount that the
// offer works with.
ModelOffer::Price PopupVideoNotAvailable::Present(CatalogueModel& model) {
  const int gold = model.Info().priceGoldUnlockVideo;
  SetText("txt_pricegold", std::to_string(gold));
  return {gold};
}

}  // namespace kitbloom
