// Offers a locked model for its price in gold or gems.
#pragma once

#include "shop_popups/unlock/model_offer.h"

namespace kitbloom {

class PopupBuyModel final : public ModelOffer {
 public:
  /// Enters itself as UIMgr::popupBuyModel.
  void OnCreated() override;

 private:
  void SetlocalizeText() override;
  Price Present(CatalogueModel& model) override;
  void ShowPreview(CatalogueModel& model);

  const CatalogueModel* dataSelectModel_ = nullptr;
};

}  // namespace kitbloom
