// Says what it takes to open a locked category: so many finished models of the one before.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class Catalogue;

class PopupUnlockPreCategory final : public BaseUI {
 public:
  /// Enters itself as UIMgr::popupUnlockPreCategory.
  void OnCreated() override;

  /// For a category of the slice-model catalogue. `index_cate` is above 0.
  void SetDescription(int index_cate) const;
  /// For one of the layered catalogue, in English only. Which model was tapped makes no difference.
  void SetDescription(int index_cate, int index_model) const;

 private:
  void SetUIEvents() override;
  void SetlocalizeText() override;

  void Describe(const Catalogue& catalogue, int index_cate, std::string_view condition,
                std::string_view progress, int progressGoal) const;
};

}  // namespace kitbloom
