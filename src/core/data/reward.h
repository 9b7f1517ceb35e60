// What a shop pack or a day of the daily reward adds to the balances.
#pragma once

namespace kitbloom {

class XmlFields;

struct Reward {
  int rewardGold = 0;
  int rewardGem = 0;
  int rewardHint = 0;

  void Describe(XmlFields& xml);
};

}  // namespace kitbloom
