// The two popups that sell one of the slice-model mode's aids for gold when there is no video to show.
#pragma once

#include <functional>

#include "core/screens/base_ui.h"

namespace kitbloom {

class AidOffer : public BaseUI {
 public:
  /// `action` runs once the gold has been taken; then the popup closes itself.
  void SetCallback(std::function<void()> action, int priceGold);

 protected:
  explicit AidOffer(const char* unlockKey) : unlockKey_(unlockKey) {}

 private:
  void SetUIEvents() override;
  void SetlocalizeText() override;

  void Buy() const;

  const char* unlockKey_;
  std::function<void()> callBackBuyDone_;
  int priceGoldUnlock_ = 0;
};

class PopupTurnOnPreview final : public AidOffer {
 public:
  PopupTurnOnPreview() : AidOffer("popup_preview_unlock") {}

  /// Enters itself as UIMgr::popupTurnOnPreview.
  void OnCreated() override;
};

class PopupTurnOnEasyMode final : public AidOffer {
 public:
  PopupTurnOnEasyMode() : AidOffer("popup_easymode_unlock") {}

  /// Enters itself as UIMgr::popupTurnOnEasyMode.
  void OnCreated() override;
};

}  // namespace kitbloom
