/*
 * Turns a prize type into its picture and into its payout, for gold, gems, hints and extra spins.
 */
#include "shop_popups/rewards/prize.h"

#include "core/game_mgr.h"
#include "core/holders/holders.h"
#include "core/prefs_mgr.h"
#include "shop_popups/rewards/payout.h"

namespace kitbloom {

const Sprite& GetSpriteReward(RewardSpinType type) {
  const SpriteMgr& sprites = *GameMgr::Instance().spriteMgr;
  // Indexed by the enum's value, so the order must stay Gold, Gem, Hint, AddSpin; a new type needs
  // its entry here and its case in GrantPrize.
  const Sprite* byType[] = {&sprites.sprite_gold, &sprites.sprite_gem, &sprites.sprite_hint,
                            &sprites.sprite_wheel};
  return *byType[static_cast<int>(type)];
}

void GrantPrize(RewardSpinType type, int amount, Vec3 from) {
  switch (type) {
    case RewardSpinType::Gold:
      return Pay(CurrencyType::Gold, amount, from);
    case RewardSpinType::Gem:
      return Pay(CurrencyType::Gem, amount, from);
    case RewardSpinType::Hint:
      return Pay(CurrencyType::Hint, amount, from);
    case RewardSpinType::AddSpin:
      // Extra spins go straight onto the stored count, and `from` plays no part.
      return Prefs().SetCountFreeSpin(Prefs().CountFreeSpin() + amount);
  }
}

}  // namespace kitbloom
