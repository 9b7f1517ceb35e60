/*
 * Wires two buttons, one that quits through the world and one that only closes the popup, and
 * fills the texts.
 */
#include "shop_popups/system/popup_quit.h"

#include "engine/scene/world.h"

namespace kitbloom {

void PopupQuit::SetUIEvents() {
  Bind("bt_ok", [this] { GetWorld().Quit(); });
  Bind("bt_cancel", [this] { Despawn(); });
}

void PopupQuit::SetlocalizeText() {
  Localize("txt_title", "quit");
  Localize("txt_description", "popup_quit");
  Localize("txt_ok", "ok");
  Localize("txt_cancel", "cancel");
}

}  // namespace kitbloom
