// The shop's page: packs of gold, gems and hints, and the removal of adverts. Any pack can be bought again.
#pragma once

#include <vector>

#include "core/screens/base_ui.h"

namespace kitbloom {

/// "ContentItems" starts with one child for each pack of the shop table, named by the pack's id.
class UIShop final : public BaseUI {
 public:
  static constexpr char kRemoveAdsPack[] = "remove ads";

  /// Enters itself as UIMgr::uIShop.
  void OnCreated() override;
  void OnShown() override;

 private:
  void GetAllComponents() override;
  void SetUIEvents() override;
  void SetlocalizeText() override;
  void AddDelegateEvent() override;

  void UpdateUIGold();
  void UpdateUIGem();
  void SetDataToUI() const;

  std::vector<Ref<Node>> itemShops_;
};

}  // namespace kitbloom
