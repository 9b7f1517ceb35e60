/*
 * Settles on one prize for each showing and pays it when bt_claim is tapped. OnShown fills
 * indexReward_ and rdRewardValue_, either from the stored prize or from a weighted draw that it
 * stores at once. ShowReward and ClaimReward work from those two fields alone, so OnShown has to
 * set them first.
 */
#include "shop_popups/rewards/popup_reward_free.h"

#include "core/prefs_mgr.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shop_popups/rewards/payout.h"

namespace kitbloom {

void PopupRewardFree::SetUIEvents() {
  Bind("bt_claim", [this] {
    ClaimReward();
    Despawn();
  });
}

void PopupRewardFree::SetlocalizeText() {
  Localize("txt_claim", "claim");
}

// Only a claim ends a showing, and it clears the stored prize: one that is still stored was watched for in a
// game that ended before it was claimed.
void PopupRewardFree::OnShown() {
  BaseUI::OnShown();
  if (const std::optional<PrefsMgr::Prize> kept = KeptPrize()) {
    indexReward_ = kept->index;
    rdRewardValue_ = kept->amount;
  } else {
    indexReward_ = RandomReward(dataRewards, GetWorld().GetRandom());
    const DataRewardFree& outcome = dataRewards[indexReward_];
    // Range stops short of its upper bound, hence the + 1: gold draws from Range(30, 51), which
    // gives 30 to 50.
    rdRewardValue_ = GetWorld().GetRandom().Range(outcome.minValue, outcome.maxValue + 1);
    Prefs().SetPrizeRewardFree(PrefsMgr::Prize{indexReward_, rdRewardValue_});
  }
  ShowReward();
}

std::optional<PrefsMgr::Prize> PopupRewardFree::KeptPrize() {
  const std::optional<PrefsMgr::Prize> prize = Prefs().PrizeRewardFree();
  if (!prize || prize->index >= std::ssize(dataRewards)) return std::nullopt;
  const DataRewardFree& outcome = dataRewards[prize->index];
  // An amount outside the row's range counts as no prize: index 1 with amount 5 is turned down, as
  // hints run from 1 to 2, and OnShown then draws afresh.
  if (prize->amount < outcome.minValue || prize->amount > outcome.maxValue) return std::nullopt;
  return prize;
}

void PopupRewardFree::ShowReward() {
  Find<Image>("img_reward").SetSprite(GetSpriteReward(dataRewards[indexReward_].rewardType));
  SetText("txt_reward", GainText(rdRewardValue_));
}

void PopupRewardFree::ClaimReward() const {
  Prefs().SetPrizeRewardFree(std::nullopt);
  GrantPrize(dataRewards[indexReward_].rewardType, rdRewardValue_, Find("img_reward").Position());
}

}  // namespace kitbloom
