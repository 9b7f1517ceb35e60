// What the two popups that sell a model have in common: they only judge the balance. Taking the price and
// closing the popup are left to whoever opened it.
#pragma once

#include <functional>

#include "core/screens/base_ui.h"

namespace kitbloom {

class CatalogueModel;

class ModelOffer : public BaseUI {
 public:
  /// The buy button runs `done` when the balance covers the price, and else `failed`. Both are forgotten when
  /// the popup is hidden.
  void SetCallBack(CatalogueModel& model, std::function<void()> done, std::function<void()> failed);

  void OnHidden() override;

 protected:
  /// In gems, or else in gold.
  struct Price {
    int amount = 0;
    bool inGems = false;
  };

  void SetUIEvents() override;

 private:
  /// Shows the model's offer, and tells what it costs.
  virtual Price Present(CatalogueModel& model) = 0;

  void Buy() const;

  Price price_;
  std::function<void()> callBackBuyDone_;
  std::function<void()> callBackBuyFailed_;
};

}  // namespace kitbloom
