/*
 * Wires the buttons and texts of the low-balance popups; every button closes its popup, and one
 * first opens the shop tab.
 */
#include "shop_popups/unlock/popup_not_enough.h"

#include "core/screens/home_screen.h"
#include "core/screens/ui_mgr.h"

namespace kitbloom {

void PopupNotEnoughMoney::SetUIEvents() {
  Bind("bt_cancel", [this] { Despawn(); });
  Bind("bt_goshop", [this] {
    Screens().uIMainHome->OnClickTabEvent(HomeScreen::kShopTab, false);
    Despawn();
  });
}

void PopupNotEnoughMoney::SetlocalizeText() {
  Localize("txt_description", "not_enough_money");
  Localize("txt_cancel", "cancel");
  Localize("txt_goshop", "go_shop");
}

void Notice::SetUIEvents() {
  Bind("bt_ok", [this] { Despawn(); });
}

void Notice::SetlocalizeText() {
  // Kept as a bare pointer, so the key must outlive the notice, as a literal does.
  Localize("txt_description", descriptionKey_);
  Localize("txt_ok", "ok");
}

}  // namespace kitbloom
