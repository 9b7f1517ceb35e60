/*
 * Hands one resource table to six registration functions in a fixed order and does nothing else
 * itself.
 */
#include "templates/shop_popups/popup_templates.h"

namespace kitbloom {

void RegisterShopAndPopups(Resources& resources) {
  RegisterShop(resources);
  RegisterDailyReward(resources);
  RegisterPrizePopups(resources);
  RegisterUnlockPopups(resources);
  RegisterPlayPopups(resources);
  RegisterSystemPopups(resources);
}

}  // namespace kitbloom
