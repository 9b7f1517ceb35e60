// The catalogue tab of the layered models. Its list jumps to a category that has just been unlocked.
#pragma once

#include "home/catalogue/catalogue_tab.h"

namespace kitbloom {

class UITabHomeV2 final : public CatalogueTab {
 public:
  UITabHomeV2();

  void OnCreated() override;

 private:
  void DescribeLock(const CatalogueModel& model) const override;
  void PointOutCategory(int index) override;
};

}  // namespace kitbloom
