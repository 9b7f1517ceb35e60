/*
 * Offers two ways out: bt_later just closes the popup, while bt_rate records the choice and opens
 * the rating link.
 */
#include "shop_popups/system/popup_rate.h"

#include "core/game_config.h"
#include "core/prefs_mgr.h"
#include "engine/device/services.h"
#include "engine/scene/world.h"

namespace kitbloom {

void PopupRate::SetUIEvents() {
  Bind("bt_later", [this] { Despawn(); });
  Bind("bt_rate", [this] {
    // Set on the tap itself; whether a rating is then given plays no part.
    Prefs().SetIsRateGame(true);
    GetWorld().GetDevice().system.OpenUrl(GameConfig::LinkRateGame());
    Despawn();
  });
}

void PopupRate::SetlocalizeText() {
  Localize("txt_title", "popuprate_title");
  Localize("txt_description", "popuprate_des");
  Localize("txt_rate", "rate_us");
  Localize("txt_later", "remind_later");
}

}  // namespace kitbloom
