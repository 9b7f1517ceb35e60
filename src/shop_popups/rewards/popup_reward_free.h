// The prize for the home screen's free-reward video. A showing draws afresh, and only claiming closes it. The
// prize is stored from its draw to its claim, so that a game that ends in between offers the same one at the
// next start.
#pragma once

#include <optional>

#include "core/prefs_mgr.h"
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

  /// The prize that a video earned and that is not yet claimed; none when what is stored doesn't fit the
  /// table.
  static std::optional<PrefsMgr::Prize> KeptPrize();

 private:
  void SetUIEvents() override;
  void SetlocalizeText() override;

  void ShowReward();
  void ClaimReward() const;

  int indexReward_ = 0;
  int rdRewardValue_ = 0;
};

}  // namespace kitbloom
