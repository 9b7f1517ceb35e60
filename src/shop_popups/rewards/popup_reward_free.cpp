#include "shop_popups/rewards/popup_reward_free.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shop_popups/rewards/payout.h"

namespace kitbloom {

void PopupRewardFree::SetUIEvents() {
  Bind("bt_claim", [this] {
    GrantPrize(dataRewards[indexReward_].rewardType, rdRewardValue_, Find("img_reward").Position());
    Despawn();
  });
}

void PopupRewardFree::SetlocalizeText() {
  Localize("txt_claim", "claim");
}

void PopupRewardFree::OnShown() {
  BaseUI::OnShown();
  Random& random = GetWorld().GetRandom();
  indexReward_ = RandomReward(dataRewards, random);
  const DataRewardFree& outcome = dataRewards[indexReward_];
  rdRewardValue_ = random.Range(outcome.minValue, outcome.maxValue + 1);
  Find<Image>("img_reward").sprite = GetSpriteReward(outcome.rewardType);
  SetText("txt_reward", GainText(rdRewardValue_));
}

}  // namespace kitbloom
