#include "shop_popups/rewards/popup_reward_free.h"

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

void PopupRewardFree::OnShown() {
  BaseUI::OnShown();
  indexReward_ = RandomReward(dataRewards, GetWorld().GetRandom());
  ShowReward();
}

void PopupRewardFree::ShowReward() {
  const DataRewardFree& outcome = dataRewards[indexReward_];
  rdRewardValue_ = GetWorld().GetRandom().Range(outcome.minValue, outcome.maxValue + 1);
  Find<Image>("img_reward").SetSprite(GetSpriteReward(outcome.rewardType));
  SetText("txt_reward", GainText(rdRewardValue_));
}

void PopupRewardFree::ClaimReward() const {
  GrantPrize(dataRewards[indexReward_].rewardType, rdRewardValue_, Find("img_reward").Position());
}

}  // namespace kitbloom
