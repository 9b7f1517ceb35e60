// Offers a model for gold when its price is in videos and there is none to show.
#pragma once

#include "shop_popups/unlock/model_offer.h"

namespace kitbloom {

class PopupVideoNotAvailable final : public ModelOffer {
 public:
  /// Enters itself as UIMgr::popupVideoNotAvailable.
  void OnCreated() override;

 private:
  void SetlocalizeText() override;
  Price Present(CatalogueModel& model) override;
};

}  // namespace kitbloom
