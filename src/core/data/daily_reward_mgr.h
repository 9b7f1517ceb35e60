// The looping table of daily rewards, "DailyRewardData", and where the player stands in it.
#pragma once

#include <vector>

#include "core/data/reward.h"

namespace kitbloom {

class GameMgr;

class DailyRewardMgr {
 public:
  using DailyRewardData = Reward;

  struct DailyReward {
    static constexpr const char* kXmlRoot = "DailyReward";

    std::vector<DailyRewardData> days;

    void Describe(XmlFields& xml);
  };

  /// Loads the table at once. A broken or empty one ends as ReadPackagedText says.
  explicit DailyRewardMgr(GameMgr& gameMgr) : gameMgr_(gameMgr) { LoadData(); }

  /// Whether a new calendar day has come since the last claim.
  bool CheckDailyRewardAvailable() const;
  /// What the next claim takes.
  const DailyRewardData& GetRewardCurrentDay() const;

  DailyReward dailyReward;
  /// The number of days in the table; at least 1.
  int maxDayLoop = 0;

 private:
  void LoadData();

  GameMgr& gameMgr_;
};

}  // namespace kitbloom
