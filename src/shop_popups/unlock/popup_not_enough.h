// The notices that a balance is too low: for a model, which points to the shop, and for a pack in the shop.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class PopupNotEnoughMoney final : public BaseUI {
  void SetUIEvents() override;
  void SetlocalizeText() override;
};

/// One sentence, and a button that closes it.
class Notice : public BaseUI {
 protected:
  explicit Notice(const char* descriptionKey) : descriptionKey_(descriptionKey) {}

 private:
  void SetUIEvents() override;
  void SetlocalizeText() override;

  const char* descriptionKey_;
};

class PopupNotEnoughGold final : public Notice {
 public:
  PopupNotEnoughGold() : Notice("not_enough_gold") {}
};

class PopupNotEnoughGem final : public Notice {
 public:
  PopupNotEnoughGem() : Notice("not_enough_gem") {}
};

}  // namespace kitbloom
