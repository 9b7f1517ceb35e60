// The lucky wheel: one free spin a day and three for a video each. A prize waits on its panel until it is
// taken, even while the popup is closed or the game is not running, and no spin starts before then.
#pragma once

#include <optional>

#include "core/prefs_mgr.h"
#include "core/screens/base_ui.h"
#include "engine/motion/ease.h"
#include "shop_popups/rewards/prize.h"

namespace kitbloom {

class LampRow;

class PopupLuckyspin final : public BaseUI {
 public:
  using RewardSpinType = kitbloom::RewardSpinType;

  struct DataRewardSpin {
    RewardSpinType rewardType;
    int rewardValue;
    int probability;
  };

  static constexpr int maxPart = 8;
  /// Segment i is child i of "main_wheel", and lies i eighths of a turn anticlockwise from the pointer.
  static constexpr DataRewardSpin datarewards[maxPart] = {
      {RewardSpinType::Gold, 100, 25}, {RewardSpinType::Gem, 10, 8},  {RewardSpinType::Gold, 500, 10},
      {RewardSpinType::Gem, 5, 10},    {RewardSpinType::Hint, 2, 13}, {RewardSpinType::AddSpin, 1, 25},
      {RewardSpinType::Gold, 1000, 6}, {RewardSpinType::Gem, 25, 3},
  };

  void OnShown() override;
  void OnHidden() override;
  void OnApplicationResume() override { CheckRemainSpin(); }

  /// The prize that a spin drew and that is not yet taken, its amount doubled or not; none when what is
  /// stored doesn't fit the table.
  static std::optional<PrefsMgr::Prize> KeptPrize();

  /// Set by the designer.
  Ease curveSpin = ease::OutCubic;

 private:
  void GetAllComponents() override;
  void SetUIEvents() override;
  void SetlocalizeText() override;

  void CheckRemainSpin() const;
  static void UpdateHomeBadge();
  void OnSpinButton();
  void StartSpin();
  void TurnToDrawnSegment();
  void OnWheelStopped();
  void ChaseLamps(float step) const;

  void OfferKeptPrize();
  void ShowReward();
  /// `amount` is the segment's value, or twice that once a video has doubled it.
  void ShowPrizePanel(int amount) const;
  void ShowDoubled(bool doubled) const;
  void DoubleReward() const;
  void ClaimReward(bool isDoubleReward) const;

  Ref<Node> popupReward_;
  Ref<LampRow> lightHead_;
  Ref<LampRow> lightBody_;
  /// The segment that the last spin drew.
  int indexReward_ = 0;
  /// From the start of a spin until its prize is shown.
  bool isSpining_ = false;
};

}  // namespace kitbloom
