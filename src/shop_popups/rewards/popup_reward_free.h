// The prize for the home screen's free-reward video. Every showing draws afresh, and only claiming closes it.
#pragma once

#include "core/screens/base_ui.h"
#include "shop_popups/rewards/prize.h"

namespace kitbloom {

class PopupRewardFree final : public BaseUI {
 public:
  struct DataRewardFree {
    RewardSpinType rewardType;
    /// Both included.
    int minValue;
    int maxValue;
    int probability;
  };

  static constexpr DataRewardFree dataRewards[] = {
      {RewardSpinType::Gold, 30, 50, 60},
      {RewardSpinType::Hint, 1, 2, 35},
      {RewardSpinType::Gem, 5, 10, 5},
  };

  void OnShown() override;

 private:
  void SetUIEvents() override;
  void SetlocalizeText() override;

  /// Draws the amount as well.
  void ShowReward();
  void ClaimReward() const;

  int indexReward_ = 0;
  int rdRewardValue_ = 0;
};

}  // namespace kitbloom
