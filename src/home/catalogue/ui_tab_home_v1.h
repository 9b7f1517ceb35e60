// The catalogue tab of the slice models. It flags what is new, and announces an unlocked category with a
// banner.
#pragma once

#include "home/catalogue/catalogue_tab.h"

namespace kitbloom {

class UITabHomeV1 final : public CatalogueTab {
 public:
  UITabHomeV1();

  void OnCreated() override;
  void OnShown() override;

 private:
  void DescribeLock(const CatalogueModel& model) const override;
  void PointOutCategory(int index) override { StartRoutine(ieShowBanner(index)); }

  Routine ieShowBanner(int index) const;
  void CheckCategoryNewItem() const;
};

}  // namespace kitbloom
